// fncpil.cpp - the column side's answers about the job (see fncpil.h).
#define MODULO_FUENTE "fncpil"
#include "fncpil.h"

#include <climits>

#include "cotas.h"
#include "obrapath.h"
#include "velkdir.h"
#include "dgcalc.h"
#include "geoobra.h"
#include "lineasrep.h"
#include "obra.h"
#include "obragrup.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkidx.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vigfich.h"
#include "portico.h"

namespace {

// The shear wall data of used wall i (NULL when its type has none).
const pantalla_t *pantalla(const obra_t *obra, uint16_t i)
{
    // Goes from the used wall to its type and from there to the type's data, checking both
    // indexes. Callers must expect NULL and decide what such a wall counts for.
    const geoObra_t *p = obra->pantallas;
    if (p == NULL || p->geoUsada == NULL || p->geoTipo == NULL || i >= p->numGeoUsadas) return NULL;
    const uint16_t t = p->geoUsada[i].geoTipo;
    return t < p->numGeoTipo ? static_cast<const pantalla_t *>(p->geoTipo[t].pdatos) : NULL;
}

}   // namespace

// Answers from the flag in the loaded job; the first argument is not used and no file is looked
// at.
int16_t pil_existe_CPU(const char *, obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    return obra != NULL && obra->con_resultados ? CIERTO : FALSO;
}

// The answer is in the negative: CIERTO means that no floor of the asked range has a column or
// wall of the asked kind. The range is clipped to the floors those pieces span, taken together,
// and it fails when nothing is left.
int16_t pil_no_hay_pilares_en_las_plantas(obra_t *obra, int16_t plinic, int16_t plfin, int32_t dibujar,
                                          int16_t silencioso, int16_t, int16_t)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return CIERTO;
    // A negative limit means "not given": the range then starts at floor 1 or ends at the last
    // floor.
    int32_t ini = plinic < 0 || (uint16_t)plinic == USHRT_MAX ? 1 : plinic;
    int32_t fin = plfin < 0 || (uint16_t)plfin == USHRT_MAX ? obra->numPlantas : plfin;
    // The starting values are reversed on purpose, so that the first piece found replaces them;
    // with no piece at all, alto stays at 0 and the range is emptied below.
    uint16_t bajo = obra->numGrupos, alto = 0;
    const BOOL pilares = dibujar == DESPPIL_SOLO_PILARES || dibujar == DESPPIL_AMBOS;
    const BOOL pantallas = dibujar == DESPPIL_SOLO_PANTALLAS || dibujar == DESPPIL_AMBOS;
    for (uint16_t i = 0; pilares && obra->pilar != NULL && i < obra->numPilares; i++) {
        if (obra->pilar[i].gpi < bajo) bajo = obra->pilar[i].gpi;
        if (obra->pilar[i].gpf > alto) alto = obra->pilar[i].gpf;
    }
    for (uint16_t i = 0; pantallas && obra->pantallas != NULL && i < obra->pantallas->numGeoUsadas; i++) {
        const pantalla_t *p = pantalla(obra, i);
        if (p == NULL) continue;
        if (p->gpi < bajo) bajo = p->gpi;
        if (p->gpf > alto) alto = p->gpf;
    }
    if (bajo != 0 && bajo <= obra->numGrupos) {
        // A piece starting at group bajo is first present one floor above that group's first
        // floor. If groups 2 and 4 begin at floors 2 and 6, pieces from group 2 to group 4 cover
        // floors 3 to 6, and asking for floors 1 to 2 gives CIERTO.
        const int32_t primera = obra_primera_planta_grupo(obra, bajo) + 1;
        if (ini < primera) ini = primera;
    }
    if (alto != 0 && alto <= obra->numGrupos) {
        const int32_t ultima = obra_primera_planta_grupo(obra, alto);
        if (fin > ultima) fin = ultima;
    } else {
        // No piece rises above group 0, so any range starting at floor 1 or higher becomes empty.
        fin = 0;
    }
    if (fin >= ini) return FALSO;
    // silencioso holds back only the notice and the check of dibujar; the result is the same
    // either way.
    if (!silencioso) {
        if (dibujar != DESPPIL_SOLO_PILARES && dibujar != DESPPIL_SOLO_PANTALLAS)
            ASERTO_TEXTO(dibujar == DESPPIL_AMBOS, "dibujar == DESPPIL_AMBOS");
        aviso_interno(dibujar == DESPPIL_SOLO_PILARES     ? "#906#"
                      : dibujar == DESPPIL_SOLO_PANTALLAS ? "#1077#"
                                                          : "#1078#",
                      CIERTO);
    }
    return CIERTO;
}

int16_t pil_existe_fichero_esfuerzos(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || !obra->calculada) return FALSO;
    // The job's own flag is tested first, so the results are checked only for a job marked as
    // calculated.
    return obra_comprueba_resultados(obra, FALSO) ? CIERTO : FALSO;
}

int16_t pil_hay_datos_para_alzado_de_muros(obra_t *obra, int16_t silencioso)
{
    ASERTO_PUNTERO(obra);
    // Holds the first requirement that fails, in the order walls, results, wall file; NULL at the
    // end means that all three are met. A null job is reported as one without walls.
    const char *falta = NULL;
    if (obra == NULL || !obra_hay_muros(obra))
        falta = "#2213#";
    else if (!obra->con_resultados)
        falta = "#2214#";
    else {
        // A job without a name has no path to look for and counts as lacking the file.
        char *mur = obra->nombre != NULL ? opath_fichero_obra_tmp(obra->nombre, ".MUR") : NULL;
        if (mur == NULL || !vdir_existe_fichero(mur)) falta = "#2215#";
        if (mur != NULL) cad_libera(mur);
    }
    if (falta == NULL) return CIERTO;
    if (!silencioso) aviso_interno(falta, CIERTO);
    return FALSO;
}

// A piece reaches the foundation when it starts at group 0 or is marked 'C', whatever its starting
// group. One such column or wall is enough.
int16_t pil_hay_pilares_a_cimentacion(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return FALSO;
    for (uint16_t i = 0; obra->pilar != NULL && i < obra->numPilares; i++)
        if (obra->pilar[i].gpi == 0 || obra->pilar[i].cimentacion_o_apeo == 'C') return CIERTO;
    for (uint16_t i = 0; obra->pantallas != NULL && obra->pantallas->geoUsada != NULL && i < obra->pantallas->numGeoUsadas;
         i++) {
        const pantalla_t *p = pantalla(obra, i);
        // The mark belongs to the used wall, not to its type, so it still counts when the type has
        // no data.
        if ((p != NULL && p->gpi == 0) || obra->pantallas->geoUsada[i].pantUsada.cimentacion_o_apeo == 'C')
            return CIERTO;
    }
    return FALSO;
}

// Returns 2 when there is no job, no name or no frame file that can be opened, 3 when the file
// holds no frames, and 4 when at least one group has some.
int16_t pil_existe_Ds(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || obra->nombre == NULL) return 2;
    // The frame file may already be open for another user of it. It is opened here only if it was
    // closed, and closed at the end only in that case, so the caller finds it as it was.
    const BOOL abierto = vig_hay_fichero_porticos_abierto();
    if (!abierto) {
        char *n = vig_nombre_fichero_porticos(obra->nombre);
        const BOOL hay = n != NULL && idx_existe_fichero(n);
        if (n != NULL) cad_libera(n);
        if (!hay || !vig_abre_fichero_porticos(obra->nombre)) return 2;   // a missing file is not made here
    }
    BOOL con = FALSO;
    for (uint16_t g = 0; g <= obra->numGrupos && !con; g++) con = vig_existe_grupo(NULL, g) && vig_num_porticos_grupo(g) > 0;
    if (!abierto) vig_cierra_fichero_porticos();
    return con ? 4 : 3;
}

// Splits the job's setting-out lines into horizontal and vertical ones, in their original order.
// NULL means a null job or a wrong group count; a job without lines gives an empty result instead.
// The caller owns the structure, its arrays and each line's name and group table.
lineasReplanteo_t *pil_lee_lineas_de_cota(const char *, obra_t *obra, int16_t numGrupos)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return NULL;
    if (numGrupos != (int16_t)obra->numGrupos) {
        aviso_interno("Se piden las l\xA1neas de replanteo de %d grupos y la obra tiene %d", FALSO, (int)numGrupos,
                      (int)obra->numGrupos);
        return NULL;
    }
    lineasReplanteo_t *r = static_cast<lineasReplanteo_t *>(mem_calloc(1, sizeof(lineasReplanteo_t)));
    const uint16_t n = obra->lineaRepl != NULL ? obra->numLineasRepl : 0;
    if (n == 0) return r;
    // Either array could receive every line, so both get room for all n. Of five lines with three
    // horizontal, one vertical and one rejected, the counts end at 3 and 1 in arrays of five.
    r->horizontales = static_cast<lineaReplanteo_t *>(mem_calloc(n, sizeof(lineaReplanteo_t)));
    r->verticales = static_cast<lineaReplanteo_t *>(mem_calloc(n, sizeof(lineaReplanteo_t)));
    const cota_puntos_t *puntos = obra->puntos != NULL ? &obra->puntos->PunBase : NULL;
    BOOL dicho = FALSO;
    for (uint16_t i = 0; i < n; i++) {
        const lineaRepl_t &l = obra->lineaRepl[i];
        // A line takes its direction and position from its point, so one whose point is absent,
        // out of range or of another kind is skipped. The counters do not advance for it, which
        // leaves no gaps, and only the first such line is reported.
        if (puntos == NULL || puntos->lista == NULL || l.punto >= puntos->numero ||
            puntos->lista[l.punto].tipo != COTA_HORVER) {
            if (!dicho)
                aviso_interno("La l\xA1nea de replanteo %s no pasa por un punto de replanteo de la obra: no se toma",
                              FALSO, l.nombre != NULL ? l.nombre : "");
            dicho = CIERTO;
            continue;
        }
        double x = 0, y = 0;   // an 'H' line carries its y only, a 'V' one its x
        const BOOL horizontal = puntos->lista[l.punto].horver.HoV == 'H';
        cota_xy_punto(l.punto, puntos, horizontal ? NULL : &x, horizontal ? &y : NULL);
        lineaReplanteo_t &e = horizontal ? r->horizontales[r->numHorizontales++] : r->verticales[r->numVerticales++];
        e.posicion = horizontal ? y : x;
        e.nombre = cad_duplica(l.nombre != NULL ? l.nombre : "");
        // Groups run from 0 to numGrupos inclusive, hence the extra element. A line without a
        // visibility table stays at zero, that is, visible in no group.
        e.enGrupo = static_cast<int16_t *>(mem_calloc((size_t)obra->numGrupos + 1, sizeof(int16_t)));
        for (uint16_t g = 0; g <= obra->numGrupos; g++)
            e.enGrupo[g] = (int16_t)(l.visible_en_grupos != NULL && l.visible_en_grupos[g]);
    }
    // An empty array is released and set to NULL, so a count of 0 goes with a null pointer.
    if (r->numHorizontales == 0) {
        mem_free(r->horizontales);
        r->horizontales = NULL;
    }
    if (r->numVerticales == 0) {
        mem_free(r->verticales);
        r->verticales = NULL;
    }
    return r;
}

// Returns the number of frames of a group and, when anchoNombre is given, the width of the widest
// first name among them at the given text size and font. The width is zeroed before any check, so
// the early returns leave it at 0.
int16_t pil_lee_porticos_reales(obra_t *obra, int16_t grupo, double alto, double ancho, int16_t letra,
                                double *anchoNombre)
{
    ASERTO_PUNTERO(obra);
    if (anchoNombre != NULL) *anchoNombre = 0.;
    if (obra == NULL || obra->nombre == NULL) return 0;
    if (grupo < 0 || grupo > (int16_t)obra->numGrupos) {
        aviso_interno("Se piden los p\xA2rticos del grupo %d y la obra tiene los grupos 0 a %d", FALSO, (int)grupo,
                      (int)obra->numGrupos);
        return 0;
    }
    // As in pil_existe_Ds, a file that was already open is left open.
    const BOOL abierto = vig_hay_fichero_porticos_abierto();
    if (!abierto) {
        char *n = vig_nombre_fichero_porticos(obra->nombre);
        const BOOL hay = n != NULL && idx_existe_fichero(n);
        if (n != NULL) cad_libera(n);
        if (!hay || !vig_abre_fichero_porticos(obra->nombre)) return 0;   // a missing file is not made here
    }
    const uint16_t g = (uint16_t)grupo;
    const uint16_t num = vig_existe_grupo(NULL, g) ? vig_num_porticos_grupo(g) : 0;
    // Frames are numbered from 1. Without anchoNombre none is read, because the count alone needs
    // only the group's data; a frame that cannot be read or has no name adds no width but remains
    // in the count.
    for (uint16_t j = 1; anchoNombre != NULL && j <= num; j++) {
        struct portico *p = vig_lee_portico(g, j);
        if (p == NULL) continue;
        if (p->numNombres > 0 && p->nombre != NULL && p->nombre[0] != NULL) {
            double l = 0.;
            vfont_longitud_texto(p->nombre[0], alto, ancho, letra, &l);
            if (l > *anchoNombre) *anchoNombre = l;
        }
        vig_libera_portico(p);
    }
    if (!abierto) vig_cierra_fichero_porticos();
    // The count is capped to fit the signed result: 40,000 frames would come back as 32,767 rather
    // than as a negative number.
    return (int16_t)(num > INT16_MAX ? INT16_MAX : num);
}
