/*
 * Builds cargo categories from the "cat<n>" sections of a cargo file, one category per section,
 * through the shared key readers.
 */
#include "world/CargoCategory.h"

#include "shell/IniKeys.h"

CargoCategory CargoCategory::Read(int n, std::string_view file) {
    const std::string s = SectionName(n);
    CargoCategory c;
    c.fixed = ReadIntKey(s, "fixed", file) != 0;
    c.maxWeight = ReadIntKey(s, "maxweight", file);
    c.minWeight = ReadIntKey(s, "minweight", file);
    c.canBeHazard = ReadIntKey(s, "canbehazard", file) != 0;
    c.canBePerishable = ReadIntKey(s, "canbeperishable", file) != 0;
    c.prodAgro = ReadIntKey(s, "prod_agro", file);
    c.prodCommerce = ReadIntKey(s, "prod_commerce", file);
    c.prodIndust = ReadIntKey(s, "prod_indust", file);
    c.catfreq = ReadIntKey(s, "catfreq", file);
    // The name is read with a limit of 64 passed to the reader; the description uses the reader's
    // default.
    c.name = ReadStringKey(s, "name", file, 64);
    c.description = ReadStringKey(s, "description", file);
    return c;
}

std::vector<CargoCategory> CargoCategory::ReadAll(std::string_view file) {
    std::vector<CargoCategory> all;
    all.reserve(kCount);
    // Exactly kCount entries are produced in section order, so index n always holds cat<n>, even
    // when that section is missing.
    for (int n = 0; n < kCount; ++n) all.push_back(Read(n, file));
    return all;
}
