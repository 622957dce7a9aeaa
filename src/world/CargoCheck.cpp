/*
 * Checks each of the sections cat0 to cat30 of a cargo file: numeric keys must be whole and inside
 * fixed ranges, a name must be present and short enough, and no category may be both hazardous and
 * perishable. Ranges are judged on the values CargoCategory::Read and ReadIntKey return, while the
 * raw text held by IniListing is used for the format, name, description and unknown-key checks.
 * Sections numbered cat31 and above are reported as never read.
 */
#include "world/CargoCheck.h"

#include "shell/IniKeys.h"
#include "world/CargoCategory.h"
#include "world/DataProblems.h"
#include "world/IniListing.h"

void CargoCheck::Run(const std::string& file) {
    IniListing ini;
    if (!ini.Load(file)) {
        problems_.Error(file, "", "", "cannot be read");
        return;
    }
    for (int c = 0; c < CargoCategory::kCount; ++c) {
        const std::string s = CargoCategory::SectionName(c);
        // A missing section is reported and its other checks are skipped, since every key would
        // only read as zero.
        if (!ini.Find(s)) {
            problems_.Error(file, s, "", "section missing: an empty, unnamed category that can still be generated");
            continue;
        }
        // num reports text that is not a whole number but still returns what ReadIntKey gives, so
        // the range check that follows judges the value the game reads.
        auto num = [&](const char* key) {
            const std::string* v = DataProblems::Raw(ini, s, key);
            if (v && !DataProblems::IsWholeNumber(*v)) problems_.Error(file, s, key, "'" + *v + "' is not a whole number");
            return ReadIntKey(s, key, file);
        };
        const CargoCategory category = CargoCategory::Read(c, file);
        // These two calls only report bad text; the range checks below use the category's own
        // weights.
        num("minweight");
        num("maxweight");
        problems_.Range(file, s, "minweight", category.minWeight, 1, 1000);
        // The upper weight's lower bound is the category's minweight, so minweight 10 with
        // maxweight 5 reports "5 is outside 10..1000".
        problems_.Range(file, s, "maxweight", category.maxWeight, category.minWeight, 1000);
        for (const char* k : {"fixed", "canbehazard", "canbeperishable"}) problems_.Range(file, s, k, num(k), 0, 1);
        for (const char* k : {"prod_agro", "prod_commerce", "prod_indust"}) problems_.Range(file, s, k, num(k), 0, 100);
        problems_.Range(file, s, "catfreq", num("catfreq"), 0, 1000);
        // Uses the flags as read, so any non-zero value counts as set here even when the range
        // check above already flagged it.
        if (category.canBeHazard && category.canBePerishable)
            problems_.Error(file, s, "canbeperishable", "a category cannot be both hazardous and perishable");
        const std::string* name = DataProblems::Raw(ini, s, "name");
        if (!name || name->empty()) problems_.Error(file, s, "name", "missing");
        else if (name->size() > 63) problems_.Error(file, s, "name", "longer than 63 characters");
        const std::string* description = DataProblems::Raw(ini, s, "description");
        if (!description || description->empty()) problems_.Warning(file, s, "description", "missing: the cargo panel stays empty");
        problems_.UnknownKeys(file, ini, s, {"fixed", "maxweight", "minweight", "canbehazard", "canbeperishable", "prod_agro",
                                   "prod_commerce", "prod_indust", "catfreq", "name", "description"});
    }
    for (const auto& s : ini.Sections()) {
        // NumberAfter yields a number only for "cat" followed by one to six digits, so other
        // sections are left alone.
        auto k = DataProblems::NumberAfter(s.name, "cat");
        if (k && *k >= CargoCategory::kCount) problems_.Warning(file, s.name, "", "never read: there are 31 categories, cat0 to cat30");
    }
}
