// comundlg.cpp - the group choices of start and end groups (comundlg.h).
#include "comundlg.h"

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "dialogos.h"
#include "herram.h"
#include "menures.h"
#include "obra.h"
#include "obranom.h"
#include "popupitm.h"
#include "velkstr.h"
#include "veassert.h"

// Turns the job's groups and floors into pop-up entries, and an entry's index back into a group.
// Filling, selecting and looking up each walk the groups upwards and count those that pass the
// one-floor filter, so an index means the same group in all three only if the caller gives them
// the same filter, foundation flag and first group. The lookup starts at limite + 1, or at group 1
// with the foundation, while the other two start at inic.
#define MODULO_FUENTE "comundlg.cpp (ENTPIL2)"

// Take groups 2, 4 and 5 as those with one floor. Without the foundation, limite 2 and opcion 1
// pass group 4 as number 0 and return 5; with it, opcion 1 drops to 0 and returns 2.
uint16_t comundlg_grupo_de_opcion(const obra_t *obra, uint16_t limite, int16_t opcion, BOOL sin_filtro,
                                  BOOL con_cimentacion)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || opcion < 0) return USHRT_MAX;
    if (con_cimentacion) {
        if (opcion == 0) return 0;
        limite = 0;
        opcion--;
    }
    int16_t k = 0;
    // Counting in 32 bits keeps limite + 1 from wrapping to 0 at 65535, which would put grupo[g -
    // 1] before the array.
    for (uint32_t g = (uint32_t)limite + 1; g <= obra->numGrupos; g++) {
        if (!sin_filtro && obra->grupo[g - 1].numPlantas != 1) continue;
        if (k++ == opcion) return (uint16_t)g;
    }
    ASERTO_TEXTO(FALSO, "the option falls on a listed group");
    return USHRT_MAX;
}

namespace {

bool listado(const obra_t *obra, uint32_t g, BOOL sin_filtro)
{
    return sin_filtro || obra->grupo[g - 1].numPlantas == 1;
}

// Takes over nombre and frees it, so an obra_nombre_ result can be passed straight in. A NULL name
// gives 25 blanks.
std::string entrada(char *nombre)
{
    char b[COMUNDLG_ANCHO_ENTRADA + 1];
    snprintf(b, sizeof b, "%-*.*s", COMUNDLG_ANCHO_ENTRADA, COMUNDLG_ANCHO_ENTRADA, nombre != NULL ? nombre : "");
    if (nombre != NULL) cad_libera(nombre);
    return b;
}

void llena(qdlog dlg, int16_t popup, const std::vector<std::string> &textos, int16_t seleccion)
{
    // p points into the strings of textos, which is why the loop takes them by reference: a copy
    // for each turn would leave dangling pointers.
    std::vector<const char *> p;
    for (const std::string &t : textos) p.push_back(t.c_str());
    h_LlenaPopUp(dlg, dlg_GetItem(dlg, popup), p.data(), (int16_t)p.size(), seleccion, COMUNDLG_ANCHO_ENTRADA + 1, 8);
}

}  // namespace

void comundlg_llena_popup_grupos(qdlog dlg, int16_t popup, const obra_t *obra, uint16_t inic, uint16_t fin,
                                 BOOL sin_filtro, BOOL con_cimentacion)
{
    ASERTO_PUNTERO(dlg);
    ASERTO_PUNTERO(obra);
    ASERTO(inic > 0);
    if (dlg == NULL || obra == NULL) return;
    std::vector<std::string> textos;
    if (con_cimentacion) textos.push_back(entrada(obra_nombre_cimentacion(obra)));
    for (uint32_t g = inic > 0 ? inic : 1; g <= fin && g <= obra->numGrupos; g++)
        if (listado(obra, g, sin_filtro)) textos.push_back(entrada(obra_nombre_grupo(obra, (uint16_t)g)));
    llena(dlg, popup, textos, 0);
}

void comundlg_selecciona_grupo(qdlog dlg, int16_t texto, int16_t popup, const obra_t *obra, uint16_t inic,
                               uint16_t grupo, BOOL sin_filtro, BOOL con_cimentacion)
{
    ASERTO_PUNTERO(dlg);
    ASERTO_PUNTERO(obra);
    if (dlg == NULL || obra == NULL) return;
    qitem it_pop = dlg_GetItem(dlg, popup), it_texto = dlg_GetItem(dlg, texto);
    ASERTO_PUNTERO(it_pop);
    ASERTO_PUNTERO(it_texto);
    if (it_pop == NULL || it_texto == NULL) return;
    int16_t indice;
    if (grupo == 0) {
        ASERTO_TEXTO(con_cimentacion, "the foundation is offered");
        indice = 0;
    } else {
        // The count of listed groups up to grupo is already the index when the foundation holds
        // entry 0, and one too many otherwise. With groups 2, 4 and 5 listed from inic 1, group 4
        // gives 2 with the foundation and 1 without.
        indice = 0;
        for (uint32_t g = inic > 0 ? inic : 1; g <= grupo && g <= obra->numGrupos; g++)
            if (listado(obra, g, sin_filtro)) indice++;
        if (!con_cimentacion) indice--;
    }
    // The entry count comes from the pop-up's own menu, so the pop-up has to be filled before this
    // call.
    const qmenu m = static_cast<qmenu>(dlg_GetDatosItem(it_pop));
    const int16_t entradas = m != NULL ? m->nitems : 0;
    if (entradas < 2) {
        char *nombre = grupo == 0 ? obra_nombre_cimentacion(obra)
                                  : (grupo <= obra->numGrupos ? obra_nombre_grupo(obra, grupo) : NULL);
        dlg_SetTextoItem(dlg, it_texto, nombre != NULL ? nombre : "");
        if (nombre != NULL) cad_libera(nombre);
        dlg_OcultaItem(dlg, it_pop);
        dlg_MuestraItem(dlg, it_texto);
    } else {
        dlg_OcultaItem(dlg, it_texto);
        dlg_MuestraItem(dlg, it_pop);
    }
    if (indice >= 0 && indice < entradas) pop_SetSeleccion(dlg, popup, indice);
}

void comundlg_llena_popup_plantas(qdlog dlg, int16_t popup, const obra_t *obra, uint16_t primera, uint16_t ultima,
                                  uint16_t activa)
{
    ASERTO_PUNTERO(dlg);
    ASERTO_PUNTERO(obra);
    ASERTO(primera <= activa && activa <= ultima && ultima <= obra->numPlantas);
    if (dlg == NULL || obra == NULL || primera > ultima || ultima > obra->numPlantas) return;
    std::vector<std::string> textos;
    // f is signed and wider than a floor number: with primera 0 it must reach -1 for the loop to
    // end.
    for (int32_t f = ultima; f >= primera; f--)
        textos.push_back(entrada(f == 0 ? obra_nombre_cimentacion(obra) : obra_nombre_planta(obra, (uint16_t)f)));
    const int16_t sel = (activa >= primera && activa <= ultima) ? (int16_t)(ultima - activa) : 0;
    llena(dlg, popup, textos, sel);
}
