// errores_armado_vigas.h - the box of beam reinforcement errors the floor
// program shows after a calculation whose beam design leaves spans short:
// a test of the road takes it away from the recorded messages when it
// holds nothing else, so that what is left says whether the calculation
// itself ended.  Header only.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>

// The messages without the box "Errores de cálculo" when every line of it
// is a group's or an alignment's header or a span's reinforcement error;
// else the messages as they are.
inline std::string prueba_sin_errores_de_armado(const std::string &m)
{
    const std::string inicio = "Texto que se visualiza con di_DlogEditScrollFich\nErrores de c\xA0lculo\n";
    const std::string fin = "FIN di_DlogEditScrollFich\n";
    const size_t a = m.find(inicio);
    if (a == std::string::npos) return m;
    const size_t z = m.find(fin, a);
    if (z == std::string::npos) return m;
    std::istringstream in(m.substr(a + inicio.size(), z - a - inicio.size()));
    std::string l;
    int errores = 0;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        unsigned n = 0;
        char resto[4] = "";
        if (l.empty()) continue;
        if (sscanf(l.c_str(), "Errores de armado del grupo %u%1s", &n, resto) == 2 && resto[0] == ':') continue;
        if (sscanf(l.c_str(), "Alineacion %u%1s", &n, resto) == 2 && resto[0] == ':') continue;
        if (l.rfind("    Viga ", 0) == 0 && l.find("insuficiente") != std::string::npos) {
            errores++;
            continue;
        }
        return m;
    }
    return errores > 0 ? m.substr(0, a) + m.substr(z + fin.size()) : m;
}
