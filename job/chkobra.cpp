// chkobra.cpp - the checks of a job before its calculation, in their fixed
// order (chkobra.h).
#define MODULO_FUENTE "chkobra (ENTPIL2)"

#include "chkobra.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "array.h"
#include "defmath.h"
#include "dlginfo.h"
#include "empujter.h"
#include "entpil.h"
#include "fobra.h"
#include "geoobra.h"
#include "murobra.h"
#include "obcarpil.h"
#include "obra.h"
#include "obramsg.h"
#include "obtramo.h"
#include "pilares.h"
#include "plat_proceso.h"
#include "solapes.h"
#include "tablas.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vientop.h"
#include "vplan.h"

// ---------------------------------------------------------------- messages

// The column-entry catalog switched in around a message, unless it already is.
namespace {
// Works by scope: the constructor switches the catalog in and the destructor puts the former one
// back on every way out, early returns included. An object must therefore live until its message
// has been shown, which is why some callers open an inner block just for it.
class CatalogoObra {
public:
    // Remembers whether this object did the switching. When one is created while the catalog is
    // already active, it neither activates nor restores, so the outer owner keeps its catalog
    // until its own end.
    CatalogoObra() : activado_(!obramsg_catalogo_activo())
    {
        if (activado_) obramsg_activa_catalogo();
    }
    ~CatalogoObra()
    {
        if (activado_) obramsg_restaura_catalogo();
    }
    // A copy would carry the same activado_ and restore the catalog a second time, so copying is
    // ruled out.
    CatalogoObra(const CatalogoObra &) = delete;
    CatalogoObra &operator=(const CatalogoObra &) = delete;

private:
    bool activado_;
};
}  // namespace

// Stands in an empty text for a missing name, so that message arguments and the name comparisons
// of step 7 never receive NULL.
static const char *texto(const char *s) { return s != NULL ? s : ""; }

// ---------------------------------------------------------------- steps

// Step 2: the letter and the plan position of every column.
static BOOL columnas_correctas(obra_t *obra)
{
    // Stops at the first bad column, so one run shows at most one message of this step. For each
    // column the letter is tested before the position.
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        pilar_t *p = &obra->pilar[i];
        if (p->cimentacion_o_apeo != 'C' && p->cimentacion_o_apeo != 'A') {
            {
                CatalogoObra c;
                di_DlogError("#1654#", 0, texto(p->ref));
            }
            // The letter is repaired but the check still fails: the caller stops this time, and
            // the next run finds a valid 'A' in this column and goes past it.
            p->cimentacion_o_apeo = 'A';
            return FALSO;
        }
        // A column whose point is not in the base point set keeps 0,0 and so passes the distance
        // test; the index is tested first so that no point outside the set is read.
        double x = 0, y = 0;
        if (obra->puntos != NULL && p->punto < obra->puntos->PunBase.numero)
            cota_xy_punto(p->punto, &obra->puntos->PunBase, &x, &y);
        // Each coordinate is tested by itself on its absolute value: x = -300 passes and x = 300.5
        // fails, whatever y is.
        if (std::fabs(x) > CHKOBRA_MAX_COORDENADA || std::fabs(y) > CHKOBRA_MAX_COORDENADA) {
            // Shown without CatalogoObra, because this text is not taken from the column-entry
            // catalog as the others of this step are.
            di_DlogErrorEntorno("#675#", 0, texto(p->ref), (int)CHKOBRA_MAX_COORDENADA);
            return FALSO;
        }
    }
    return CIERTO;
}

// A level within the column, 0.001 m either end.
static BOOL cota_en_pilar(double z, double zb, double zt) { return zb - 0.001 <= z && z <= zt + 0.001; }

// Step 5: horizontal loads within their columns and every load case known.
static BOOL cargas_correctas(const obra_t *obra)
{
    // Both loops feed these two values, and the load case is judged once after all columns. A
    // wrong level is therefore reported before an unknown load case, even if the latter belongs to
    // an earlier column.
    bool hay_cargas = false;
    signed char cce_maximo = SCHAR_MIN;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const pilar_t *p = &obra->pilar[i];
        const carga_horz_pilar_t *horz = (const carga_horz_pilar_t *)p->cargaHorz;
        const carga_vert_pilar_t *vert = (const carga_vert_pilar_t *)p->cargaVert;
        // The end levels of the column are worked out only when it has horizontal loads, since
        // vertical loads are not tested against them.
        if (p->numCargasHorz > 0 && horz != NULL) {
            double zb = 0, zt = 0;
            obtramo_cota_inferior_pilar(obra, p, &zb);
            obtramo_cota_superior_pilar(obra, p, &zt);
            for (uint16_t j = 0; j < p->numCargasHorz; j++) {
                const carga_horz_pilar_t *c = &horz[j];
                ASERTO_TEXTO(c->cce < CHAR_MAX, "obra->pilar[i].cargaHorz[j].cce < CHAR_MAX");
                // A point load has one level to test, cota1; a uniform one must have both ends
                // within the column. With a column from 0 to 3 m, a load at 3.0005 passes and one
                // at 3.01 fails.
                if (c->forma == CARGA_PUNTUAL) {
                    if (!cota_en_pilar(c->cota1, zb, zt)) {
                        CatalogoObra cat;
                        di_DlogError("#1164#\n#1165#", 0, texto(p->ref), zb, zt);
                        return FALSO;
                    }
                } else if (c->forma == CARGA_UNIFORME) {
                    if (!cota_en_pilar(c->cota1, zb, zt) || !cota_en_pilar(c->cota2, zb, zt)) {
                        CatalogoObra cat;
                        di_DlogError("#1164#\n#1165#", 0, texto(p->ref), zb, zt);
                        return FALSO;
                    }
                    // The load must run upwards and be longer than 0.001 m: from 1.0 to 1.0005
                    // fails, and so does one with its ends swapped, such as 2.0 to 1.0.
                    if (!(c->cota1 + 0.001 < c->cota2)) {
                        CatalogoObra cat;
                        di_DlogError("#1164#\n#1166#", 0, texto(p->ref));
                        return FALSO;
                    }
                } else {
                    // The form comes from the job's data and not from a choice the user can mend
                    // here, so an unknown one is treated as an internal error instead of a
                    // message.
                    ERROR_INTERNO();
                }
                hay_cargas = true;
                if ((signed char)c->cce > cce_maximo) cce_maximo = (signed char)c->cce;
            }
        }
        // Vertical loads only have their type checked against the range CARGA_N to CARGA_T, and
        // add their load case to the same maximum.
        for (uint16_t j = 0; j < p->numCargasVert && vert != NULL; j++) {
            const carga_vert_pilar_t *c = &vert[j];
            ASERTO_TEXTO(c->cce < CHAR_MAX, "obra->pilar[i].cargaVert[j].cce < CHAR_MAX");
            if (c->tipo < CARGA_N || c->tipo > CARGA_T) ERROR_INTERNO();
            hay_cargas = true;
            if ((signed char)c->cce > cce_maximo) cce_maximo = (signed char)c->cce;
        }
    }
    const int numCCE = obra->asigCCE != NULL ? obra->asigCCE->numCCE : 0;
    // Load cases count from 0, so the highest one must be below numCCE; the message adds 1 to show
    // it counted from 1. With 3 cases, a load of cce 3 fails and the box gets 3 and 4. Without an
    // assignment table numCCE is 0 and even cce 0 fails, while a job without loads passes.
    if (hay_cargas && cce_maximo >= numCCE) {
        CatalogoObra cat;
        di_DlogError("#1163#", 0, numCCE, cce_maximo + 1);
        return FALSO;
    }
    return CIERTO;
}

// Step 6: every shear-wall type valid in its slot, and the shear-wall tables.
static BOOL pantallas_correctas(const obra_t *obra)
{
    const geoObra_t *g = obra->pantallas;
    // The slot number goes along with the type because validity is judged for that place in the
    // list. A job without shear walls skips the loop but still has its tables checked below.
    for (uint16_t t = 0; g != NULL && t < g->numGeoTipo; t++)
        if (!geo_pantalla_valida(&g->geoTipo[t], t, g, obra, FALSO)) {
            const pantalla_t *p = geo_pantalla(&g->geoTipo[t]);
            CatalogoObra cat;
            di_DlogError("#1084#", 0, texto(p != NULL ? p->nombre : NULL));
            return FALSO;
        }
    const uint16_t acero = obra->acero_barras_pilares.indice;
    // Here a nonzero answer means failure, the opposite of the routines of this file that return
    // CIERTO for a sound job. No message is added for a bad table. The vertical and horizontal
    // tables differ in the third argument, and a missing table is skipped.
    if (obra->datosRes.tablaPantV != NULL &&
        tabpant_comprueba_tabla(obra->datosRes.tablaPantV, acero, CIERTO, CIERTO, TABPANT_PANTALLAS))
        return FALSO;
    if (obra->datosRes.tablaPantH != NULL &&
        tabpant_comprueba_tabla(obra->datosRes.tablaPantH, acero, FALSO, CIERTO, TABPANT_PANTALLAS))
        return FALSO;
    return CIERTO;
}

// Step 7: no name borne twice among columns and used shear walls, none
// blank; the plan drawing's channel is open for the step, to show the marks.
static BOOL nombres_correctos(obra_t *obra)
{
    // The service may be absent and may also give no channel; both leave salida NULL, and the step
    // then runs without it. Each of the two ways out below has to close an open channel.
    vplan_salida_t *salida =
        entpil_servicios()->odib_abre_salida != NULL ? entpil_servicios()->odib_abre_salida() : NULL;
    // Holds pointers into the job's own texts, columns first and used shear walls after them, so a
    // wall named like a column counts as a repetition. Nothing here is to be freed.
    std::vector<const char *> nombres;
    for (uint16_t i = 0; i < obra->numPilares; i++) nombres.push_back(texto(obra->pilar[i].ref));
    for (uint16_t k = 0; obra->pantallas != NULL && k < obra->pantallas->numGeoUsadas; k++)
        nombres.push_back(texto(obra->pantallas->geoUsada[k].pantUsada.ref));
    bool repetidos = false, en_blanco = false;
    // Compares each pair once, 6 comparisons for 4 names, and stops at the first match. Blank
    // names are looked for only if nothing is repeated, so repetition wins when both faults are
    // present.
    for (size_t a = 0; a < nombres.size() && !repetidos; a++)
        for (size_t b = a + 1; b < nombres.size() && !repetidos; b++)
            if (cad_cadenas_iguales(nombres[a], nombres[b])) repetidos = true;
    for (size_t a = 0; a < nombres.size() && !repetidos && !en_blanco; a++)
        if (cad_es_cadena_en_blanco(nombres[a])) en_blanco = true;
    if (!repetidos && !en_blanco) {
        if (salida != NULL) vplan_cierra_salida(salida);
        return CIERTO;
    }
    {
        CatalogoObra cat;
        const entpil_servicios_t *s = entpil_servicios();
        // The order matters: the elements are marked in the plan first, then the message is shown,
        // and the marks are taken off afterwards, so that the user sees them along with the text.
        // Each service is optional.
        if (repetidos) {
            if (s->oppilar_marca_referencias_repetidas != NULL) s->oppilar_marca_referencias_repetidas(obra);
            di_DlogError("#1245#", 0);
        } else {
            if (s->oppilar_marca_referencias_vacias != NULL) s->oppilar_marca_referencias_vacias(obra);
            di_DlogError("#1265#", 0);
        }
        if (s->oppilar_desmarca_elementos != NULL) s->oppilar_desmarca_elementos(obra);
    }
    if (salida != NULL) vplan_cierra_salida(salida);
    return FALSO;
}

// Step 9: one concrete against the steels of one family, in their order.
static BOOL hormigon_compatible(const obra_t *obra, const material_t *horm, bool cimentacion)
{
    // The bar steel of the columns is tested with both families; slab, punching and beam steels
    // come from the one that cimentacion selects. The list holds addresses inside the job, so it
    // is valid only while the job is not altered.
    std::vector<const material_t *> aceros = {&obra->acero_barras_pilares};
    if (!cimentacion) {
        for (const material_t *m : {&obra->acero_inf_losas, &obra->acero_sup_losas, &obra->acero_punzonamiento,
                                    &obra->acero_inf_forjados, &obra->acero_sup_forjados})
            aceros.push_back(m);
    } else {
        for (const material_t *m : {&obra->acero_inf_losas_cimentacion, &obra->acero_sup_losas_cimentacion,
                                    &obra->acero_punzonamiento_cimentacion})
            aceros.push_back(m);
    }
    // Each beam series brings four steels of its own, so a job with 3 series adds 12 entries to
    // the list. A list without series adds none.
    const lista_series_vigas_t *l = cimentacion ? &obra->datosRes.VigasCimentacion : &obra->datosRes.VigasNormales;
    for (uint16_t s = 0; l->serie != NULL && s < l->numSeries; s++) {
        const serie_vigas_t *v = &l->serie[s];
        for (const material_t *m : {&v->acero_pos_vigas, &v->acero_neg_vigas, &v->acero_montaje_vigas,
                                    &v->acero_alma_vigas})
            aceros.push_back(m);
    }
    for (const material_t *a : aceros) {
        // A freed slot names no material: there is no pair to test.
        if (horm->indice == OBRA_NINGUNO || a->indice == OBRA_NINGUNO) continue;
        if (!obra_acero_compatible(horm->indice, a->indice)) return FALSO;
    }
    return CIERTO;
}

// The answer is turned round with respect to hormigon_compatible: CIERTO here means that a bad
// pair was found.
BOOL obra_comprueba_materiales(const obra_t *obra)
{
    CatalogoObra cat;   // the warning of an incompatible pair is a column-entry text
    // Each entry is a concrete and the family to test it with, true for foundation. Floor concrete
    // meets only the normal steels and foundation concrete only the foundation ones; column, wall
    // and additional concretes are entered twice by ambas.
    std::vector<std::pair<const material_t *, bool>> pares = {{&obra->horm_forjados, false},
                                                              {&obra->horm_forjados_cimentacion, true}};
    auto ambas = [&](const material_t *h) {
        pares.push_back({h, false});
        pares.push_back({h, true});
    };
    // Without floors the job's general concretes are tested; otherwise those of each floor replace
    // them. Two floors give 2 + 2 * 4 = 10 pairs.
    if (obra->numPlantas == 0) {
        ambas(&obra->horm_pilares_y_pantallas);
        ambas(&obra->horm_adicional);
    } else {
        for (uint16_t p = 0; p < obra->numPlantas; p++) {
            ambas(&obra->planta[p].horm_pilares_y_pantallas);
            ambas(&obra->planta[p].horm_adicional);
        }
    }
    for (const auto &par : pares)
        if (!hormigon_compatible(obra, par.first, par.second)) return CIERTO;
    return FALSO;
}

// Step 10: a wind direction needs a floor with a width along it.
static BOOL anchos_viento_correctos(const obra_t *obra)
{
    if (obra->viento.viento == 0) return CIERTO;
    // One floor with a nonzero width is enough for a direction, and a direction that is not
    // switched on is not looked at.
    bool x = false, y = false;
    for (uint16_t p = 0; p < obra->numPlantas; p++) {
        if (obra->planta[p].anchoVientoX != 0.0) x = true;
        if (obra->planta[p].anchoVientoY != 0.0) y = true;
    }
    if ((obra->viento.viento_x && !x) || (obra->viento.viento_y && !y)) {
        CatalogoObra cat;
        di_DlogError("#1620#", 0);
        return FALSO;
    }
    return CIERTO;
}

// Step 13: a building taller than its wind code covers goes on only when
// the user says so (the first button); the second stops.
static BOOL altura_viento_correcta(const obra_t *obra)
{
    if (obra->viento.viento == 0) return CIERTO;
    if (!ES_MAYOR(obra_cota_planta(obra, obra->numPlantas), vnt_altura_maxima(&obra->viento))) return CIERTO;
    // Lives to the end of the routine, so it covers the button texts fetched next as well as the
    // box itself.
    CatalogoObra cat;
    char *b0 = obramsg_texto("#2#"), *b1 = obramsg_texto("#1#");
    const char *botones[2] = {b0, b1};
    int16_t r = di_DlogBotones(NULL, 0, "#1739#", 2, botones, FALSO);
    msg_libera(b0);
    msg_libera(b1);
    // Buttons count from 0, so 1 is the second one; any other answer lets the calculation go on.
    return r == 1 ? FALSO : CIERTO;
}

// Step 14: a combination group chosen for every kind.
static BOOL grupos_combinacion_correctos(const obra_t *obra)
{
    // Without a structure or calculation data there are no groups to choose, and the check passes.
    if (!obra->con_estructura || obra->datosCalc == NULL) return CIERTO;
    if (plat_entorno_definido(CONF_VELKTEST)) return CIERTO;
    const datosCalc_t *dc = obra->datosCalc;
    const uint16_t grupos[5] = {dc->grupoCmbDesplazam, dc->grupoCmbHormigon, dc->grupoCmbAceroCon,
                                dc->grupoCmbAceroLam, dc->grupoCmbCimentacT};
    // Zero means that no group was chosen; one zero among the five fails the step.
    for (uint16_t g : grupos)
        if (g == 0) {
            CatalogoObra cat;
            di_DlogError("#280#", 0);
            return FALSO;
        }
    return CIERTO;
}

// Step 15, second half: the earth pressures of every wall within the wall.
static BOOL empujes_correctos(const obra_t *obra)
{
    // Gathers every failing wall before speaking, so that a single message names them all. Walls
    // without earth pressures are passed over.
    std::vector<const char *> refs;
    const array_t *muros = obra->muros;
    uint32_t n = muros != NULL ? arr_GetNumElementos(muros) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const muro_t *m = (const muro_t *)arr_GetPuntero(muros, i);
        if (m == NULL || m->empujes == NULL) continue;
        // The wall runs from the level of its first floor to the level numPlantas floors higher:
        // with primeraPlanta 1 and numPlantas 2, between floors 1 and 3.
        double z0 = obra_cota_planta(obra, m->primeraPlanta);
        double z1 = obra_cota_planta(obra, (uint16_t)(m->primeraPlanta + m->numPlantas));
        if (!empmu_entre_cotas(m->empujes, obra->empujes_terreno, z0, z1))
            refs.push_back(texto(m->referencia));
    }
    if (refs.empty()) return CIERTO;
    // The joined text belongs to this routine and is freed only after the message has used it.
    char *lista = cad_lista_textos("", refs.data(), (unsigned short)refs.size());
    {
        CatalogoObra cat;
        di_DlogError(refs.size() == 1 ? "#1761#" : "#1760#", 0, lista);
    }
    cad_libera(lista);
    return FALSO;
}

// ---------------------------------------------------------------- the routine

BOOL obra_comprueba_antes_de_calcular(obra_t *obra, int tipo,
                                      cpimu_pilares_y_pantallas_con_muros_correctos_t
                                          cpimu_pilares_y_pantallas_con_muros_correctos)
{
    ASERTO(tipo >= 0 && tipo <= 4);
    if (tipo == 0 || tipo == 2) ASERTO_PUNTERO(cpimu_pilares_y_pantallas_con_muros_correctos);

    // 1
    if (obra->nombre == NULL) return FALSO;
    // Done before the column positions are read in step 2, and in all modes, once a job is known
    // to be loaded.
    if (obra->puntos != NULL) cota_simplifica_refs(obra->puntos);
    // Mode 0 leaves out the steps on columns, loads, shear walls and names, and goes from the
    // point set straight to the number of groups.
    const bool no_modo_0 = tipo != 0;
    // 2
    if (no_modo_0 && !columnas_correctas(obra)) return CIERTO;
    // 3
    if ((tipo == 1 || tipo == 3 || tipo == 4) && chkpilar_tramos_correctos(obra)) return CIERTO;
    // 4
    if (no_modo_0 && obra_hay_solapes(obra)) return CIERTO;
    // 5
    if (no_modo_0 && !cargas_correctas(obra)) return CIERTO;
    // 6
    if (no_modo_0 && !pantallas_correctas(obra)) return CIERTO;
    // 7
    if (no_modo_0 && !nombres_correctos(obra)) return CIERTO;
    // 8
    if (obra->numGrupos > CHKOBRA_MAX_GRUPOS) {
        // The limit itself is allowed: 220 groups pass and 221 fail.
        CatalogoObra cat;
        di_DlogError("#1773#", 0, (int)CHKOBRA_MAX_GRUPOS);
        return CIERTO;
    }
    // 9
    if (obra_comprueba_materiales(obra)) return CIERTO;
    // 10
    if (!anchos_viento_correctos(obra)) return CIERTO;
    // 11, 12
    BOOL calculable = FALSO;
    // calculable starts as FALSO, so the job goes on only if the call sets it. The type must be
    // accepted before the seismic data are examined.
    dgsismo_comprueba_tipo(obra->sismo, &calculable);
    if (!calculable) return CIERTO;
    if (!datsismo_comprueba(obra->sismo)) return CIERTO;
    // 13
    if (!altura_viento_correcta(obra)) return CIERTO;
    // 14
    if (!grupos_combinacion_correctos(obra)) return CIERTO;
    // 15
    if (tipo == 0 || tipo == 2) {
        // The callback shows its own message, so a FALSO from it is only passed on as a failed
        // check. The earth pressures are tested after it has agreed.
        if (cpimu_pilares_y_pantallas_con_muros_correctos != NULL &&
            !cpimu_pilares_y_pantallas_con_muros_correctos(obra))
            return CIERTO;
        if (!empujes_correctos(obra)) return CIERTO;
    }
    // 16
    if (tipo == 1 && obra->con_estructura && obra->numPlantas == 0) {
        // Here a No stops the caller and a Yes goes on, so this step is a question and not an
        // error.
        CatalogoObra cat;
        if (!di_DlogSiNo("#785#")) return CIERTO;
    }
    // 17
    return FALSO;
}
