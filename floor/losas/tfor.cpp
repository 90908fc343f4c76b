// tfor.cpp - the floor types of one-way panels (tfor.h).
#include "tfor.h"

#include <cctype>
#include <cmath>
#include <string>
#include <unordered_set>
#include <vector>

#include "panyo.h"
#include "velknomb.h"

// A one-way panel that carries joists.
static BOOL panyo_con_viguetas(panyo_t *pa)
{
    if (pa == NULL || !pa_unidir(pa)) return FALSO;
    lista_t *vs = pa_viguetas(pa);
    return vs != NULL && l_longitud(vs) > 0;
}

// Upper-cased copy used as a key. The cast to unsigned char matters because toupper is undefined
// for negative char values, such as accented letters where char is signed. NULL gives the same key
// as an empty name.
static std::string mayusculas(const char *s)
{
    std::string r(s != NULL ? s : "");
    for (char &c : r) c = (char)toupper((unsigned char)c);
    return r;
}

BOOL tfor_nombres_iguales(const char *a, const char *b)
{
    if (a == NULL || b == NULL) return a == b ? CIERTO : FALSO;
    for (; *a != '\0' && *b != '\0'; a++, b++)
        if (toupper((unsigned char)*a) != toupper((unsigned char)*b)) return FALSO;
    // The loop stops at the end of the shorter name, so equality needs both to end there: "T20"
    // against "T20B" compares the terminator with 'B' and fails.
    return *a == *b ? CIERTO : FALSO;
}

array_t *tfor_tipos_forjado(const lista_t *panyos)
{
    array_t *tipos = arr_CrearPunteros();
    if (panyos == NULL) return tipos;
    std::unordered_set<std::string> vistos;   // upper-cased names already in tipos
    std::vector<int16_t> claves;              // depth of each entry of tipos, cm
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!panyo_con_viguetas(pa)) continue;
        char *nombre = pa_nombre_forjado(pa);
        // Only the first panel of a type gets past here, so its depth places the type and its own
        // name pointer is the one stored.
        if (!vistos.insert(mayusculas(nombre)).second) continue;
        // Rounded, not cut: 0.29 * 100.0 falls just under 29 in floating point and must still give
        // 29.
        const int16_t clave = (int16_t)lround(pa_canto(NULL, pa) * 100.0);
        size_t i = 0;   // before the first entry of greater depth
        while (i < claves.size() && claves[i] <= clave) i++;
        // Both arrays take the entry at the same index, which keeps claves[i] the depth of
        // tipos[i].
        claves.insert(claves.begin() + (long)i, clave);
        arr_InsertarPuntero(tipos, (uint32_t)i, nombre);
    }
    return tipos;
}

array_t *tfor_panyos_de_tipo(const lista_t *panyos, const char *nombre)
{
    array_t *r = arr_CrearPunteros();
    if (panyos == NULL) return r;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (panyo_con_viguetas(pa) && tfor_nombres_iguales(pa_nombre_forjado(pa), nombre)) arr_AnyadirPuntero(r, pa);
    }
    return r;
}
