// dgvisgr.cpp - the text of a set of visible groups (dgvisgr.h).
#include "dgvisgr.h"

#include <string>

void dgvisgr_texto_grupos(uint16_t primero, uint16_t ultimo, const int16_t *flags, uint16_t longitud, char *texto)
{
    if (texto == nullptr) return;
    std::string t;
    bool completo = true;
    uint32_t i = primero;
    while (flags != nullptr && i <= ultimo) {
        if (flags[i] == 0) {
            i++;
            continue;
        }
        uint32_t fin = i;
        while (fin + 1 <= ultimo && flags[fin + 1] != 0) fin++;
        std::string tramo = t.empty() ? "" : ",";
        if (fin - i >= 2) tramo += std::to_string(i) + "a" + std::to_string(fin);
        else if (fin - i == 1) tramo += std::to_string(i) + "," + std::to_string(fin);
        else tramo += std::to_string(i);
        if (t.size() + tramo.size() >= longitud) {
            completo = false;
            break;
        }
        t += tramo;
        i = fin + 1;
    }
    if (!completo && longitud > 0 && t.size() + 1 >= longitud) {
        const size_t coma = t.rfind(',');
        if (coma != std::string::npos) t.resize(coma);
    }
    if (t.size() > longitud) t.resize(longitud);
    t.resize(longitud, completo ? ' ' : '.');
    t.copy(texto, longitud);
    texto[longitud] = '\0';
}
