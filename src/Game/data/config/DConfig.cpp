/*
 * Turns the catalogue's XML tree into the static lists of DConfig and filters copies of them by
 * page or type. For each section, init calls recordsOf, which picks the read overload by the
 * record's type; a dance's read calls recordsOf again for its nested moves. The lists are empty
 * until init has run, and running it again replaces them, which would leave pointers handed out by
 * the getters dangling.
 */
#include "Game/data/config/DConfig.h"

#include <pugixml.hpp>

#include "Game/utils/Log.h"
#include "platform/base/Numbers.h"

namespace game {
namespace {

using Element = pugi::xml_node;

std::string text(Element e, const char* name) { return e.attribute(name).value(); }
// pugixml gives an empty text for an absent attribute, so that is what parseNumber receives then.
double real(Element e, const char* name) { return parseNumber(e.attribute(name).value()); }
int whole(Element e, const char* name) { return toInt(real(e, name)); }

// Declared ahead of its body because it and the read overload for DDance call each other.
template <class Record>
std::vector<Record> recordsOf(Element parent, const char* section);

// The values are matched to the fields by position, here and in the overloads below, so their
// order must follow the struct's declaration.
void read(Element e, DFacePart& record) {
    record = {whole(e, "id"), real(e, "x"), real(e, "y"), real(e, "x_create"), real(e, "y_create")};
}
void read(Element e, DFaceExclusive& record) {
    record = {whole(e, "id"), real(e, "x"), real(e, "y"), whole(e, "skin_id")};
}
void read(Element e, DGarment& record) {
    record = {whole(e, "id"),  whole(e, "x"),        whole(e, "y"),    whole(e, "page"),
              text(e, "type"), text(e, "valute_id"), whole(e, "cost"), whole(e, "respects")};
}
void read(Element e, DAppartament& record) {
    record = {whole(e, "id"), text(e, "type"), whole(e, "cost"), whole(e, "respects")};
}
void read(Element e, DWall& record) {
    record = {whole(e, "id"), text(e, "name"), text(e, "valute_id"), whole(e, "cost"), whole(e, "respect")};
}
void read(Element e, DCombination& record) { record = {whole(e, "id")}; }
// The moves are nested in the dance's own element, so the element itself serves as the parent.
void read(Element e, DDance& record) { record = {whole(e, "id"), recordsOf<DCombination>(e, "combinations")}; }

// A section may be given more than once, and its records may have any name.
template <class Record>
std::vector<Record> recordsOf(Element parent, const char* section) {
    std::vector<Record> records;
    // Goes through the copies of the section in file order and joins their records; comments and
    // stray text between the elements are skipped.
    for (Element copy : parent.children(section))
        for (Element element : copy.children())
            if (element.type() == pugi::node_element) read(element, records.emplace_back());
    return records;
}

}  // namespace

void DConfig::init(pugi::xml_node root) {
    // The record type is deduced from the list, and that selects the read overload. Assigning a
    // whole new list keeps a repeated init from doubling the records.
    const auto load = [&]<class Record>(std::vector<Record>& list, const char* section, const std::string& logName) {
        list = recordsOf<Record>(root, section);
        Log::log(logName + "InitComplete: " + std::to_string(list.size()));
    };
    load(faces, "faces", "Face");
    // The section's spelling differs from the list's, and it is the one looked up in the XML.
    load(faces_exclusive, "faces_exlusive", "FaceExclusive");
    load(eyes, "eyes", "Eye");
    load(noses, "noses", "Nose");
    load(rots, "rots", "Rot");
    load(hairs, "hairs", "Hairs");
    load(shirts, "shirts", "Shirts");
    load(jakets, "jakets", "Jakets");
    load(legs, "legs", "Legs");
    load(boots, "boots", "Boots");
    load(glasses, "glasses", "Glasses");
    load(rings, "rings", "Rings");
    load(braces, "braces", "Braces");
    load(short_necks, "short_necks", "ShortsNeck");
    load(long_necks, "long_necks", "LongsNeck");
    load(dances, "dances", "Dances");
    load(appartaments, "appartaments", "Appartaments");
    load(walls, "walls", "Walls");
    // Builds the verses from the embedded text; until here the optional is empty.
    club_rifms.emplace();
}

// Holds the addresses of the lists, not copies, so it shows the records that init loads later.
const std::array<std::pair<std::string_view, const std::vector<DGarment>*>, 10> DConfig::garment_kinds = {{
    {"hair", &hairs},
    {"shirt", &shirts},
    {"jaket", &jakets},
    {"leg", &legs},
    {"boot", &boots},
    {"glass", &glasses},
    {"ring", &rings},
    {"brace", &braces},
    {"short_neck", &short_necks},
    {"long_neck", &long_necks},
}};

// The list arrives as a copy, so erasing from it leaves the catalogue whole.
DConfig::Page DConfig::onPage(Page records, int page) {
    std::erase_if(records, [&](const DGarment& record) { return record.page != page; });
    return records;
}

std::vector<DAppartament> DConfig::getAppartaments(const std::string& type) {
    std::vector<DAppartament> records = appartaments;
    std::erase_if(records, [&](const DAppartament& record) { return record.type != type; });
    return records;
}

}  // namespace game
