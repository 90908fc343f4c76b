// celdas_listado.h - the cells of a compressed listing's tables as a test
// reads them back: (row, column, line) -> text, a cell's trailing tabs and
// the line ends left out.
#pragma once

#include <cctype>
#include <map>
#include <string>
#include <tuple>
#include <vector>

inline std::map<std::tuple<int, int, int>, std::string> celdas(const std::string &listado)
{
    std::map<std::tuple<int, int, int>, std::string> c;
    std::vector<std::string> ls;
    size_t p = 0;
    while (p < listado.size()) {
        size_t q = listado.find('\n', p);
        if (q == std::string::npos) q = listado.size();
        std::string x = listado.substr(p, q - p);
        while (!x.empty() && (x.back() == '\r' || x.back() == '\t')) x.pop_back();
        ls.push_back(x);
        p = q + 1;
    }
    auto numero = [](const std::string &t) { return !t.empty() && isdigit((unsigned char)t[0]); };
    for (size_t i = 0; i + 5 < ls.size(); i++)
        if ((ls[i] == "T" || ls[i] == "N") && numero(ls[i + 2]) && numero(ls[i + 3]) && numero(ls[i + 4]))
            c[{std::stoi(ls[i + 2]), std::stoi(ls[i + 3]), std::stoi(ls[i + 4])}] = ls[i + 5];
    return c;
}
