/*
 * Catalogues the installed upright families from Fontconfig's data and finds fonts by name or by
 * character. The lookups share one catalogue, which makes a family's regular and bold faces when
 * the family is first asked for and keeps them. A character that a family lacks goes to the first
 * family in sorted order that lists it, and that answer is remembered.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>

#include <fontconfig/fontconfig.h>

#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "engine/text/face.h"

namespace ludo {
namespace {

/// Missing characters are looked for in these families first, by the start of their keys; the very first is the
/// default.
constexpr std::array<std::string_view, 5> FallbackOrder{"notosans/", "notosanscjksc/", "notonaskharabic/", "notosans",
                                                        "noto"};

/// Families that are installed under another name than their files have.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> InstalledAs{
    {{"NotoSansSC", "Noto Sans CJK SC"}}};

// "Noto Sans CJK SC" becomes "notosanscjksc/". The closing slash lets a prefix in `FallbackOrder`
// stand for a whole name: "notosans/" does not match "notosansthai/", while "notosans" does.
std::string FamilyKey(std::string_view family) {
    return ToLowerAscii(ReplaceAll(std::string{family}, " ", "")) + '/';
}

// The characters belong to the pattern, so the view is good only as long as the pattern is. A
// missing property gives an empty view.
std::string_view StringOf(const FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, property, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value)
                                                                             : "";
}

int IntegerOf(const FcPattern* pattern, const char* property, int otherwise) {
    // Without a match Fontconfig leaves the variable alone, so `otherwise` comes back as it was
    // passed.
    FcPatternGetInteger(pattern, property, 0, &otherwise);
    return otherwise;
}

bool IsSet(const FcPattern* pattern, const char* property) {
    FcBool value = FcFalse;
    FcPatternGetBool(pattern, property, 0, &value);
    return value != FcFalse;
}

// A pattern that states no slant or width counts as upright and of normal width.
bool IsUprightOutline(const FcPattern* pattern) {
    return IsSet(pattern, FC_OUTLINE) && !IsSet(pattern, FC_COLOR) &&
           IntegerOf(pattern, FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN &&
           IntegerOf(pattern, FC_WIDTH, FC_WIDTH_NORMAL) == FC_WIDTH_NORMAL;
}

}  // namespace

/// The installed families, listed once from Fontconfig's cache without opening a font file.
class FontCatalog {
public:
    static FontCatalog& Get() {
        static auto& catalog = *new FontCatalog;  // Outlives every label.
        return catalog;
    }

    const Font* Named(std::string_view family) {
        const auto found = std::ranges::find(families, FamilyKey(family), &Family::key);
        return found == families.end() ? nullptr : Open(*found);
    }

    const Font* First() { return families.empty() ? nullptr : Open(families.front()); }

    const Font* Covering(char32_t character) {
        // The null entry goes in before the search, so a character that no family has is also
        // searched for only once.
        const auto [known, isNew] = fallbacks.try_emplace(character);
        if (isNew) {
            const auto found = std::ranges::find_if(families, [&](const Family& each) { return each.Has(character); });
            if (found != families.end()) known->second = Open(*found);
        }
        return known->second;
    }

private:
    struct Family {
        std::string key;
        const FcPattern* regular = nullptr;
        const FcPattern* bold = nullptr;
        std::optional<Font> font;

        // Asks the character set stored in the pattern, so searching for a fallback opens no font
        // file.
        bool Has(char32_t character) const {
            FcCharSet* characters = nullptr;
            return FcPatternGetCharSet(regular, FC_CHARSET, 0, &characters) == FcResultMatch &&
                   FcCharSetHasChar(characters, character);
        }
    };

    FontCatalog() : config(FcInitLoadConfigAndFonts()) {
        if (const FcFontSet* set = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr) {
            for (int i = 0; i < set->nfont; ++i) List(set->fonts[i]);
        }
        // `Has` and `Open` read the regular pattern unchecked, so a family known only in bold has
        // to go.
        std::erase_if(families, [](const Family& each) { return !each.regular; });
        // Orders by the first prefix that matches, then by key. "notosansthai/" matches the fourth
        // prefix; a family that matches none gets the end iterator and sorts after the rest.
        std::ranges::sort(families, {}, [](const Family& each) {
            const auto rank =
                std::ranges::find_if(FallbackOrder, [&](auto start) { return each.key.starts_with(start); });
            return std::pair{rank, std::string_view{each.key}};
        });
        if (families.empty()) Log::Warn("No fonts are installed, so no text can be shown");
    }

    void List(const FcPattern* pattern) {
        // A pattern without a weight reads as -1 and is passed over, like weights other than
        // regular and bold.
        const int weight = IntegerOf(pattern, FC_WEIGHT, -1);
        if (!IsUprightOutline(pattern) || (weight != FC_WEIGHT_REGULAR && weight != FC_WEIGHT_BOLD)) return;
        std::string key = FamilyKey(StringOf(pattern, FC_FAMILY));
        const auto found = std::ranges::find(families, key, &Family::key);
        // The reference is good only until the next `emplace_back`. Of two patterns with the same
        // key and weight, the later one stays.
        Family& family = found != families.end() ? *found : families.emplace_back(Family{std::move(key)});
        (weight == FC_WEIGHT_BOLD ? family.bold : family.regular) = pattern;
    }

    const Font* Open(Family& family) {
        if (!family.font) {
            // A family without a bold pattern gets a second face on its regular file, thickened
            // when drawn.
            family.font = Font{AddFace(family.regular, false),
                               family.bold ? AddFace(family.bold, false) : AddFace(family.regular, true)};
        }
        return &*family.font;
    }

    Face& AddFace(const FcPattern* pattern, bool thicken) {
        return faces.emplace_back(std::string{StringOf(pattern, FC_FILE)}, IntegerOf(pattern, FC_INDEX, 0), thicken);
    }

    // Never released, because the patterns in `families` belong to its font set.
    FcConfig* config;
    // `Open` hands out pointers to the fonts in here, so once the constructor is done the vector
    // must not grow, shrink or be reordered.
    std::vector<Family> families;
    // A deque leaves its elements in place as it grows at the end, which the face pointers held by
    // each `Font` depend on.
    std::deque<Face> faces;
    std::unordered_map<char32_t, const Font*> fallbacks;
};

const Font* Font::Load(std::string_view resource) {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name stays.
    // "Fonts/NotoSansThai-Regular" ends up as "NotoSansThai", whose key is "notosansthai/".
    std::string_view family = resource.substr(resource.rfind('/') + 1);
    family = family.substr(0, family.find('-'));
    for (const auto& [fileName, installedName] : InstalledAs) {
        if (family == fileName) family = installedName;
    }
    return FontCatalog::Get().Named(family);
}

const Font* Font::Installed(std::initializer_list<std::string_view> families) {
    for (const std::string_view family : families) {
        if (const Font* font = FontCatalog::Get().Named(family)) return font;
    }
    return nullptr;
}

const Font* Font::Default() {
    return FontCatalog::Get().First();
}

Face* Font::FaceFor(char32_t character, bool bold) const {
    if (OwnFace(bold).Has(character)) return &OwnFace(bold);
    const Font* fallback = FontCatalog::Get().Covering(character);
    if (!fallback) return nullptr;
    // The fallback was picked by its regular characters, so its bold face is asked separately, and
    // the regular one stands in where bold lacks the character.
    return &fallback->OwnFace(bold && fallback->boldFace->Has(character));
}

}  // namespace ludo
