// The player's whole state. Screens read its fields; most of its operations save at once and announce the change.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Game/models/MProfile.h"
#include "Game/models/clan/MPlayerAttack.h"
#include "platform/display/Events.h"

namespace game {

class MPlayer : public EventDispatcher, public MProfile {
public:
    // Raised after the save. The data is the ring's number or the amount, where there is one.
    static constexpr std::string_view UPDATE_LOGIN = "onUpdateLogin", UPDATE_FACE = "onUpdateFace",
                                      UPDATE_EYE = "onUpdateEye", UPDATE_NOSE = "onUpdateNose",
                                      UPDATE_ROT = "onUpdateRot", UPDATE_TYPE_FACE = "onUpdateTypeFace",
                                      UPDATE_HAIR = "onUpdateHair", UPDATE_GLASS = "onUpdateGlass",
                                      UPDATE_BODY = "onUpdateBody", UPDATE_JAKET = "onUpdateJaket",
                                      UPDATE_SHORT_NECK = "onUpdateShortNeck", UPDATE_LONG_NECK = "onUpdateLongNeck",
                                      UPDATE_LEG = "onUpdateLeg", UPDATE_BOOT = "onUpdateBoot",
                                      UPDATE_BRACE = "onUpdateBrace", UPDATE_RING = "onUpdateRing",
                                      UPDATE_MONEY_ADD = "onUpdateMoneyAdd",
                                      UPDATE_MONEY_REMOVE = "onUpdateMoneyRemove",
                                      UPDATE_RESPECT_ADD = "onUpdateRespectAdd", UPDATE_FAN_ADD = "onUpdateFanAdd";
    // Raised when saves begin to fail (data 1) and when one succeeds again (data 0).
    static constexpr std::string_view SAVE_FAILING = "onSaveFailing";
    static constexpr const char *kSaveFile = "sst.vemt", *kNoUid = "0";
    static constexpr size_t kLongestLogin = 18;  // in characters
    // What the studio keeps: the tracks of one album, and the albums.
    static constexpr size_t kMostTracks = 10, kMostAlboms = 10;
    // The most that a save may inflate to. What the game holds takes a few kilobytes.
    static constexpr size_t kLargestSave = 1 << 20;

    // Several changes that make one operation and so are written once. While one of these lives, saving waits for the
    // outermost one to end; then the file is written, if anything asked for it, and the changes are announced, in the
    // order in which they were made.
    class Batch {
    public:
        explicit Batch(MPlayer& player) : player_(player) { ++player_.batchDepth_; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        MPlayer& player_;
    };

    MPlayer();
    ~MPlayer() override;

    [[nodiscard]] Batch batch() { return Batch(*this); }

    void update_login(const std::string& name);
    void update_face(int id) { change(face_id, id, UPDATE_FACE); }
    void update_eye(int id) { change(eye_id, id, UPDATE_EYE); }
    void update_nose(int id) { change(nose_id, id, UPDATE_NOSE); }
    void update_rot(int id) { change(rot_id, id, UPDATE_ROT); }
    void update_hair(int id) { change(hair_id, id, UPDATE_HAIR); }
    void update_body(int id) { change(body_id, id, UPDATE_BODY); }
    void update_jaket(int id) { change(jaket_id, id, UPDATE_JAKET); }
    void update_leg(int id) { change(leg_id, id, UPDATE_LEG); }
    void update_boot(int id) { change(boot_id, id, UPDATE_BOOT); }
    void update_glass(int id) { change(glass_id, id, UPDATE_GLASS); }
    void update_brace(int id) { change(brace_id, id, UPDATE_BRACE); }
    void update_short_neck(int id) { change(short_neck_id, id, UPDATE_SHORT_NECK); }
    void update_long_neck(int id) { change(long_neck_id, id, UPDATE_LONG_NECK); }
    // "foto" for the face built from parts, anything else for the ready-made one.
    void update_type_face(const std::string& type);
    void update_face_exclusive(int id);
    void update_ring(int number) { changeRing(number, number); }
    void remove_ring(int number) { changeRing(number, 0); }

    void add_money(int amount) { count(money, +1, amount, UPDATE_MONEY_ADD); }
    // The caller checks the balance.
    void remove_money(int amount) { count(money, -1, amount, UPDATE_MONEY_REMOVE); }
    void add_respect(int amount) { count(respects, +1, amount, UPDATE_RESPECT_ADD); }
    void add_fan(int amount) { count(fans, +1, amount, UPDATE_FAN_ADD); }
    void update_buy_fanats(int price, int amount);

    // These save, and announce nothing.
    void add_item(int id, const std::string& type);
    void add_track();
    void update_micro(int id) { change(micro_id, id); }
    void update_scrathcer(int id) { change(scratcher_id, id); }
    void update_miksher(int id) { change(miksher_id, id); }
    void update_sound_card(int id) { change(soundcard_id, id); }
    void update_bit_mashine(int id) { change(bitmashine_id, id); }
    void update_sintezator(int id) { change(sintezator_id, id); }

    // These leave saving to the caller.
    void remove_tracks() { tracks.clear(); }
    // The eleventh album takes the place of the first of the worst.
    void add_albom(const std::string& name);
    void update_wall(int id) { wall_id = id; }
    // Pays through remove_money and takes the clan, in one write.
    void update_clan(int price, int id);
    void update_clan_territory(int attacked_id);
    // Takes the two lists of the server's clan answer. An entry whose numbers are not finite numbers is skipped.
    void update_clans(const nlohmann::json& clans_data, const nlohmann::json& users_data);

    // Null where there is none.
    const MItem* getItem(int id, const std::string& type) const;
    const MTrack* getTrack(int id) const;
    const MAlbom* getAlbom(int id) const;
    // The id worn of that kind of garment; for rings, that of the slot `item_id`.
    int getEquipId(const std::string& type, int item_id = 0) const;

    // Seconds since a stamp: whole ones, but for the clan's three. An unknown id or kind gives 0. A stamp found ahead
    // of the clock is brought back to now and saved, so that no cool-down or countdown lasts longer than its period.
    double getTimeContractRadio(int id);
    double getTimeContractLabel(int id);
    double getTimeRecAlbom();
    double getTimeLife(const std::string& type);
    int getTimeClub(int id);
    int getTimeDaily();
    double getTimeClanAttack();
    double getTimeClanDefence();
    double getTimeClanMoney();

    // Rewrites the whole file, if that would change it, or, inside a batch, has it rewritten at the batch's end. A
    // failure is logged and raises SAVE_FAILING, and play goes on; while the file is behind, it is tried again every
    // few seconds, at every save, and at once when the game goes to the background or ends. An end that still cannot
    // write logs what is lost.
    void save_game();
    bool isSaveFailing() const { return isSaveFailing_; }
    // False if there is no save, or one that cannot be decoded. A damaged save, whether it can be decoded or not, and
    // one that did not load as it stands, is kept under a free name before anything is written over it.
    bool load_game();
    // The saved keys that a decoded save lacks or holds as the wrong kind of value.
    static std::vector<std::string> faultyKeys(const nlohmann::json& data);
    // The saved keys whose stored values this player, loaded from them, would not write back as they are.
    std::vector<std::string> changedKeys(const nlohmann::json& data) const;
    nlohmann::json getData() const;
    void update(const nlohmann::json& data);
    void update_character(const nlohmann::json& data);
    // The snapshot for the server: the profile as JSON text.
    std::string getPlayerData() const;
    // The file's bytes and back; nothing for bytes that are no save.
    static std::string encodeSave(const nlohmann::json& data);
    static std::optional<nlohmann::json> decodeSave(std::string_view bytes);

    std::string uid = kNoUid;

    // Stamps are wall-clock milliseconds, 0 for never. Whoever writes one of these fields calls save_game.
    bool isRec = false;
    double tm_rec = 0;
    Numbered<bool, 4> isContractRadio, isContractLabel;
    Numbered<double, 4> tm_contract_radio, tm_contract_label;
    Numbered<double, 6> tm_club;
    double tm_work_reset = 0, tm_gym_reset = 0, tm_brake_reset = 0, tm_daily = 0;
    double tm_clan_attack = 0, tm_clan_defence = 0, tm_clan_money = 0;
    bool isRate = false, isTutorialComplete = false;

    // Not saved. The clans are 1 north, 2 east, 3 south and 4 west; a territory is in percent of the city.
    Numbered<double, 4> clan_territory{{25, 25, 25, 25}}, clan_population;
    std::vector<MPlayerAttack> players_clan_attack;
    Numbered<bool, 8> isTutorial;
    bool isNewGame = true;

private:
    void change(int& field, int value, std::string_view event = {});
    void announce(std::string_view event, double data);
    void write();
    void setSaveFailing(bool isFailing);
    void writeBeforeTheEnd();
    // Keeps every list to what the game itself can make, so that any save that loads is written back small.
    void keepToWhatTheGameHolds();
    void count(double& total, double sign, int amount, std::string_view event);
    void changeRing(int number, int value);
    void saveAndAnnounce(std::string_view event, double data = 0);
    int exclusiveSkin() const;
    double secondsSince(double& stamp);
    double wholeSecondsSince(double& stamp);
    template <int Count>
    double wholeSecondsSince(Numbered<double, Count>& stamps, int id);
    void logCharacter() const;

    int batchDepth_ = 0;
    bool isSaveDue_ = false, isSaveFailing_ = false;
    std::vector<std::pair<std::string_view, double>> dueEvents_;
    // The bytes of a damaged save, until they have been kept aside.
    std::optional<std::string> damaged_;
    // What the file holds, once it has been read or written, so that a save that would change nothing writes nothing.
    std::unique_ptr<nlohmann::json> written_;
    // The retries while saves fail.
    Owner retrying_;
};

}  // namespace game
