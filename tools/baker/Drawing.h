// An SVG drawing, with other drawings inlined, its layers switched and its colours replaced.
#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace baker {

// Something is wrong with the art; the message is meant for the artist.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

// Every file that was read, so that the build knows when to bake again.
using Sources = std::set<std::filesystem::path>;

// How one picture differs from the drawing as it lies on disk.
struct Variant {
    std::map<std::string, std::string> colors;
    std::vector<std::string> show, hide;
    std::map<std::string, std::string> inserts;  // slot -> "file.svg#element", the file as an absolute path
    std::string only;
};

std::vector<std::string> words(const std::string& text);
std::vector<double> numbers(std::string text);
// Reads "a:b c:d"; a later pair replaces an earlier one with the same left side.
std::map<std::string, std::string> pairs(const std::string& text);
Box parseBox(const std::string& text);
void loadXml(pugi::xml_document& document, const std::filesystem::path& file, Sources& sources);

// Whether the element puts something on the canvas, rather than defining something for others.
bool isDrawn(pugi::xml_node element);
// Whether the name is the element's id or one of its classes.
bool isNamed(pugi::xml_node element, const std::string& name);
void setAttribute(pugi::xml_node element, const char* name, const std::string& value);
// Moves the element into a new parent that takes its place.
pugi::xml_node wrap(pugi::xml_node element, const char* parent);

class Drawing {
public:
    Drawing(const std::filesystem::path& file, const Variant& variant, Sources& sources, int depth = 0);

    pugi::xml_node root() const { return document_.document_element(); }
    // The `data-view` of the element that was picked out, or else the drawing's own view box.
    Box view() const { return view_; }
    // The drawn elements of that id or class; none is a fault.
    std::vector<pugi::xml_node> find(const std::string& name) const;
    std::string text(const Box& view) const;

private:
    void isolate(const std::string& name);
    void inlineUses(Sources& sources, int depth);
    void recolor(const std::map<std::string, std::string>& colors);
    void prefixReferences(const std::string& prefix);

    std::filesystem::path file_;
    pugi::xml_document document_;
    Box view_;
};

}  // namespace baker
