// copiapil.cpp - the copy of a column's data (copiapil.h).
#define MODULO_FUENTE "copiapil (ENTPIL2)"
#include "copiapil.h"

#include <cmath>
#include <string>
#include <vector>

#include "dgcalc.h"
#include "dgcoppil.h"
#include "dgedpil.h"
#include "lsdibujo.h"
#include "obra.h"
#include "oppilar.h"
#include "piezas.h"
#include "pilcimen.h"
#include "placas.h"
#include "veassert.h"

namespace {

const double TOLERANCIA_ANGULO = 0.001;   // radians

// The piece is a plain pointer without a destructor, so copying a Planta shares it; suelta_origen
// is what frees it.
struct Planta {
    descpiez_t *pieza = NULL;
    double coef[4] = {1, 1, 1, 1};
};

// Holds its own copies of the pieces and plate, so later changes to the column it came from do not
// reach the source.
struct Origen {
    bool hay = false;
    std::string ref;
    double giro = 0;
    uint16_t gpi = 0, gpf = 0;
    char arranque = 'C';
    std::vector<Planta> plantas;
    datancl_t *placa = NULL;
};

Origen s_origen;
// The dialog writes these choices through pointers, and both the comparison and the copy read
// them. They are not reset when the source is dropped, so the next dialog starts from them.
BOOL s_angulo = CIERTO, s_grupos = CIERTO, s_dimension = CIERTO, s_empotramiento = CIERTO, s_pandeo = CIERTO;

// Frees the pieces with the job's profile series, so it needs the job they were copied from. The
// final assignment clears the pointers just freed.
void suelta_origen(obra_t *obra)
{
    for (Planta &p : s_origen.plantas)
        if (p.pieza != NULL) descpiez_libera(p.pieza, obra->datosRes.series_perfiles);
    if (s_origen.placa != NULL) datancl_libera(s_origen.placa);
    s_origen = Origen();
}

void toma_origen(obra_t *obra, uint16_t i)
{
    suelta_origen(obra);
    const pilar_t &p = obra->pilar[i];
    ASERTO(p.result == NULL);
    s_origen.hay = true;
    s_origen.ref = p.ref != NULL ? p.ref : "";
    s_origen.giro = p.giro;
    s_origen.gpi = p.gpi;
    s_origen.gpf = p.gpf;
    s_origen.arranque = p.cimentacion_o_apeo;
    for (uint16_t k = 0; k < p.numPlantas; k++) {
        Planta f;
        f.pieza = p.planta[k].pieza != NULL ? descpiez_copia(p.planta[k].pieza, obra->datosRes.series_perfiles) : NULL;
        for (int c = 0; c < 4; c++) f.coef[c] = p.planta[k].coef[c];
        // The list becomes the owner of the piece; the local f goes out of scope without freeing
        // it.
        s_origen.plantas.push_back(f);
    }
    s_origen.placa = p.dat_placa_anclaje != NULL ? datancl_copia(p.dat_placa_anclaje) : NULL;
}

// Tests the same choices that copia_en applies. With s_grupos off the angle alone decides, because
// the copy also stops there.
bool igual_al_origen(const pilar_t &p)
{
    // Angles 0.0005 apart count as equal and 0.002 apart as different.
    if (s_angulo && std::fabs(p.giro - s_origen.giro) >= TOLERANCIA_ANGULO) return false;
    if (!s_grupos) return true;
    if (p.gpi != s_origen.gpi || p.gpf != s_origen.gpf || p.cimentacion_o_apeo != s_origen.arranque) return false;
    // Makes the index k in the loop below valid for the column and the source alike.
    if (p.numPlantas != s_origen.plantas.size()) return false;
    if (s_dimension && (p.dat_placa_anclaje != NULL) != (s_origen.placa != NULL)) return false;
    for (uint16_t k = 0; k < p.numPlantas; k++) {
        const planta_pilar_t &f = p.planta[k];
        const Planta &o = s_origen.plantas[k];
        // When either piece is missing the pointers themselves are compared, so the two match only
        // if both are null; descpiez_iguales is called with two real pieces.
        if (s_dimension && (f.pieza == NULL || o.pieza == NULL ? f.pieza != o.pieza : !descpiez_iguales(f.pieza, o.pieza)))
            return false;
        // Coefficients 0 and 1 are the fixity and 2 and 3 the buckling. They are compared exactly
        // because the copy transfers them unchanged.
        if (s_empotramiento && (f.coef[0] != o.coef[0] || f.coef[1] != o.coef[1])) return false;
        if (s_pandeo && (f.coef[2] != o.coef[2] || f.coef[3] != o.coef[3])) return false;
    }
    return true;
}

void marca(obra_t *obra)
{
    for (uint16_t i = 0; i < obra->numPilares; i++) oppilar_pon_marca_pilar(i, igual_al_origen(obra->pilar[i]) ? 1 : 2);
    ls_dibuja_zona();
}

void copia_en(obra_t *obra, uint16_t i)
{
    pilar_t *p = &obra->pilar[i];
    // The angle is set before the confirmation is asked, so a refusal still leaves the column with
    // the source's angle.
    if (s_angulo) p->giro = s_origen.giro;
    if ((s_grupos || s_dimension || s_empotramiento || s_pandeo) && !dgcalc_confirma_y_borra(obra)) return;
    if (!s_grupos) return;
    // Taken again from the job after the calculation has been given up, rather than relying on the
    // earlier pointer.
    p = &obra->pilar[i];
    // with the pieces copied the start is the origin's, with its plate
    if (!s_dimension && !dgedpil_admite_grupos_pilar(obra, p, s_origen.gpi, s_origen.gpf)) return;
    // Must come before the loop over the floors, since the source's floors are matched by index
    // against the new range.
    dgedpil_cambia_grupos_pilar(obra, p, s_origen.gpi, s_origen.gpf);
    p->cimentacion_o_apeo = s_origen.arranque;
    ASERTO(p->numPlantas == s_origen.plantas.size());
    if (s_dimension) {
        if (p->dat_placa_anclaje != NULL) datancl_libera(p->dat_placa_anclaje);
        p->dat_placa_anclaje = s_origen.placa != NULL ? datancl_copia(s_origen.placa) : NULL;
    }
    for (uint16_t k = 0; k < p->numPlantas && k < s_origen.plantas.size(); k++) {
        planta_pilar_t &f = p->planta[k];
        const Planta &o = s_origen.plantas[k];
        if (s_empotramiento) f.coef[0] = o.coef[0], f.coef[1] = o.coef[1];
        if (s_pandeo) f.coef[2] = o.coef[2], f.coef[3] = o.coef[3];
        // A source floor without a piece leaves the column's own piece in place.
        if (s_dimension && o.pieza != NULL) {
            if (f.pieza != NULL) descpiez_libera(f.pieza, obra->datosRes.series_perfiles);
            // Each column gets its own copy, so freeing one column's piece does not affect the
            // source or the others.
            f.pieza = descpiez_copia(o.pieza, obra->datosRes.series_perfiles);
        }
    }
}

int dialogo(const char *ref)
{
    return dgcoppil_dialogo(ref, &s_angulo, &s_grupos, &s_dimension, &s_empotramiento, &s_pandeo);
}

}  // namespace

// With a source held, a pick copies at once. Without one the dialog decides: 0 cancels, 1 makes
// this column the source, and the remaining result changes nothing but still returns 2.
int copiapil_elegido(obra_t *obra, uint16_t pilar)
{
    ASERTO_PUNTERO(obra);
    if (s_origen.hay) {
        copia_en(obra, pilar);
        oppilar_pon_marca_pilar(pilar, 1);
        ls_dibuja_zona();
        return 2;
    }
    const int r = dialogo(obra->pilar[pilar].ref);
    if (r == 0) return 1;
    if (r == 1) {
        toma_origen(obra, pilar);
        marca(obra);
    }
    return 2;
}

int copiapil_boton_fin(obra_t *obra)
{
    if (!s_origen.hay) return 1;
    const int r = dialogo(s_origen.ref.c_str());
    if (r == 1) {
        // The choices may have changed in the dialog, so every column is compared with the source
        // again.
        marca(obra);
        return 0;
    }
    // Reached when the dialog was not accepted: the source and the marks go in both cases, and
    // result 2 continues with a new pick while the rest end the operation.
    copiapil_termina(obra);
    return r == 2 ? 0 : 1;
}

void copiapil_termina(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    oppilar_desmarca_pilares(obra);
    suelta_origen(obra);
    ls_dibuja_zona();
}

BOOL copiapil_hay_origen(void) { return s_origen.hay ? CIERTO : FALSO; }

static int elegido(obra_t *obra, uint16_t indice, BOOL es_pilar)
{
    // A picked shear wall is ignored, since the copy works on columns alone.
    return es_pilar ? copiapil_elegido(obra, indice) : 0;
}

int copiapil_opcion(char tecla, obra_t *obra)
{
    // The two null entries mean that no question comes before the first pick; the dialog is opened
    // by the pick itself.
    static const pilcimen_herramienta_t h = {NULL, elegido, copiapil_termina, NULL, copiapil_boton_fin, CIERTO};
    return pilcimen_opcion_herramienta(tecla, obra, &h);
}
