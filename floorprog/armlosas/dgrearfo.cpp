// dgrearfo.cpp - the options dialog of a floor reinforcement (dgrearfo.h).
#define MODULO_FUENTE "dgrearfo (UNIDIR)"
#include "dgrearfo.h"

#include <climits>
#include <cstdio>
#include <vector>

#include "bucledlg.h"
#include "datmater.h"
#include "dlginfo.h"
#include "herram.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

// Edits the bar options of a floor reinforcement on a working copy, which goes back to the caller
// when the dialog is accepted. dgraf_dialogo settles the starting steel, dgraf_crea_dialogo copies
// the options into s_valores and fills the items, and dgraf_item changes s_valores as the user
// works. The copy and the concrete index are static, so one dialog can be in use at a time.
#define FILAS_ACEROS 20
#define MENSAJE_INCOMPATIBLE 1528

static datos_ref_barras_t s_valores = {};
static uint16_t s_hormigon = 0;

const datos_ref_barras_t *dgraf_valores(void) { return &s_valores; }

// An index past either material table, or a table that is absent, counts as not compatible, so
// callers may pass an unchecked index.
BOOL dgraf_acero_compatible(uint16_t acero, uint16_t indiceHormigon)
{
    if (acero >= DatMater.numAceros || indiceHormigon >= DatMater.numHorms || DatMater.mat_acero == NULL) return FALSO;
    const mat_acero_t *m = &DatMater.mat_acero[acero];
    return m->hormigon != NULL && m->hormigon[indiceHormigon].compatibilidad ? CIERTO : FALSO;
}

// With 4 steels, default 0 and only 1 and 2 compatible, the downward search gives 2. When no steel
// fits, the default comes back all the same, so the caller has to test compatibility again, as
// dgraf_dialogo does.
uint8_t dgraf_acero_inicial(uint8_t tipoAcero, uint16_t indiceHormigon)
{
    // The result is a uint8_t in which 255 means no steel chosen, hence the checks that the
    // indices fit a byte.
    ASERTO_TEXTO(DatMater.aceroDefecto <= UCHAR_MAX, "DatMater.aceroDefecto <= UCHAR_MAX");
    ASERTO_TEXTO(DatMater.numAceros <= UCHAR_MAX, "DatMater.numAceros <= UCHAR_MAX");
    if (tipoAcero != 255) return tipoAcero;
    if (dgraf_acero_compatible(DatMater.aceroDefecto, indiceHormigon)) return (uint8_t)DatMater.aceroDefecto;
    for (int a = (int)DatMater.numAceros - 1; a >= 0; a--)
        if (dgraf_acero_compatible((uint16_t)a, indiceHormigon)) return (uint8_t)a;
    return (uint8_t)(DatMater.aceroDefecto <= UCHAR_MAX ? DatMater.aceroDefecto : 0);
}

// NULL when the steel or its series lies outside the tables; the diameter list is then empty.
static const serie_diametros_t *serie_de(uint16_t acero)
{
    if (acero >= DatMater.numAceros || DatMater.acero == NULL) return NULL;
    const uint16_t s = DatMater.acero[acero].serie;
    return s < DatMater.numSeries && DatMater.serie != NULL ? &DatMater.serie[s] : NULL;
}

static void pon_numero(qdlog dlg, int16_t id, unsigned v)
{
    char t[16];
    snprintf(t, sizeof t, "%hu", (unsigned short)v);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), t);
}

static void llena_diametros(qdlog dlg)
{
    const serie_diametros_t *s = serie_de(s_valores.tipoAcero);
    std::vector<const char *> v;
    for (uint16_t i = 0; s != NULL && i < s->numDiams; i++) v.push_back(s->diam[i].nombre != NULL ? s->diam[i].nombre : "");
    // The stored index may come from another steel's longer series; it returns to the first
    // diameter before the pop-up selects it.
    if (s_valores.indDiam >= v.size()) s_valores.indDiam = 0;
    h_LlenaPopUp(dlg, dlg_GetItem(dlg, 13), v.empty() ? NULL : v.data(), (int16_t)v.size(), s_valores.indDiam, 5,
                 (int16_t)(v.size() < 10 ? v.size() : 10));
}

qdlog dgraf_crea_dialogo(const datos_ref_barras_t *datos, uint16_t indiceHormigon)
{
    ASERTO_PUNTERO(datos);
    if (datos == NULL) return NULL;
    // From here on the callbacks work on the copy, so a cancelled dialog leaves these edits out of
    // the caller's options.
    s_valores = *datos;
    s_hormigon = indiceHormigon;
    qdlog dlg = res_LeeDialogo(DGRAF_RECURSOS, DGRAF_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    h_MarcoUserItem(dlg_GetItem(dlg, 2), H_MARCO_HUNDIDO, 2);
    dlg_HabilitaItem(dlg_GetItem(dlg, 2), FALSO);
    h_MarcoUserItem(dlg_GetItem(dlg, 3), H_MARCO_GRABADO, 1);
    dlg_HabilitaItem(dlg_GetItem(dlg, 3), FALSO);
    dlg_MarcaRadioId(dlg, s_valores.sup_inf == ARM_SUPERIOR ? 9 : 10);
    std::vector<const char *> aceros;
    // Every steel is listed, compatible or not, so that a row number is also the index in
    // DatMater; dgraf_item relies on this when it reads the selection.
    for (uint16_t a = 0; a < DatMater.numAceros; a++)
        aceros.push_back(DatMater.acero[a].nombre != NULL ? DatMater.acero[a].nombre : "");
    const int16_t n = (int16_t)aceros.size();
    h_LlenaPopUp(dlg, dlg_GetItem(dlg, 11), aceros.empty() ? NULL : aceros.data(), n, s_valores.tipoAcero, 5,
                 (int16_t)(n < FILAS_ACEROS ? n : FILAS_ACEROS));
    llena_diametros(dlg);
    pon_numero(dlg, 12, s_valores.nRedondos);
    pon_numero(dlg, 14, s_valores.pata);
    pon_numero(dlg, 16, s_valores.separacion);
    // The callbacks are attached after the items have been filled from s_valores; 15 is a caption
    // and gets none.
    for (int16_t id = 9; id <= 16; id++)
        if (id != 15) dlg_SetFuncItem(dlg_GetItem(dlg, id), dgraf_item);
    return dlg;
}

// A whole number typed into item id within [min, max], else the old value.
static uint8_t lee_numero(qdlog dlg, qitem it, int16_t id, double min, double max, uint8_t anterior)
{
    // The number kept is cut to a whole one, so 2.7 would give 2. The item is rewritten in both
    // cases, so the screen shows what s_valores holds.
    double v = anterior;
    const uint8_t r = h_LeeValorItem(it, min, max, &v) ? (uint8_t)v : anterior;
    pon_numero(dlg, id, r);
    return r;
}

int16_t dgraf_item(qdlog dlg, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case 9:
        s_valores.sup_inf = ARM_SUPERIOR;
        break;
    case 10:
        s_valores.sup_inf = ARM_INFERIOR;
        break;
    case 11: {
        const int16_t a = pop_GetSeleccion(dlg, 11);
        // Choosing the current steel again must stop here, or the chosen diameter would go back to
        // the first.
        if (a < 0 || a == s_valores.tipoAcero) break;
        if (dgraf_acero_compatible((uint16_t)a, s_hormigon)) {
            s_valores.tipoAcero = (uint8_t)a;
            // A diameter index has meaning only within its steel's series, so a new steel restarts
            // it and refills item 13.
            s_valores.indDiam = 0;
            llena_diametros(dlg);
        } else {
            // The catalog text is used as a format that receives the steel and concrete names; the
            // plain pair of names stands in when it is missing or empty.
            const char *f = msg_texto(DGRAF_CATALOGO_PILARES, MENSAJE_INCOMPATIBLE);
            di_DlogInfo(f != NULL && f[0] != '\0' ? f : "%s %s", DatMater.acero[a].nombre,
                        s_hormigon < DatMater.numHorms ? DatMater.hormigon[s_hormigon].nombre : "");
            pop_SetSeleccion(dlg, 11, s_valores.tipoAcero);
        }
        break;
    }
    case 12:
        s_valores.nRedondos = lee_numero(dlg, it, 12, 1, 4, s_valores.nRedondos);
        break;
    case 13: {
        const int16_t d = pop_GetSeleccion(dlg, 13);
        if (d >= 0) s_valores.indDiam = (uint8_t)d;
        break;
    }
    case 14:
        s_valores.pata = lee_numero(dlg, it, 14, 3, 100, s_valores.pata);
        break;
    case 16:
        s_valores.separacion = lee_numero(dlg, it, 16, 5, 99, s_valores.separacion);
        break;
    default:
        break;
    }
    return 1;
}

void dgraf_acepta(datos_ref_barras_t *datos)
{
    if (datos != NULL) *datos = s_valores;
}

BOOL dgraf_dialogo(int32_t *tipo, datos_ref_barras_t *datos, uint16_t indiceHormigon)
{
    ASERTO_PUNTERO(tipo);
    ASERTO_PUNTERO(datos);
    if (tipo == NULL || datos == NULL) return FALSO;
    ASERTO_TEXTO(*tipo == REF_ARM_BARRAS, "*tipo == REF_ARM_BARRAS");
    ASERTO_TEXTO(indiceHormigon < DatMater.numHorms, "indiceHormigon < DatMater.numHorms");
    if (*tipo != REF_ARM_BARRAS || indiceHormigon >= DatMater.numHorms) return FALSO;
    // The steel is settled in datos itself before the dialog opens, because dgraf_crea_dialogo
    // copies datos and selects that steel's row.
    datos->tipoAcero = dgraf_acero_inicial(datos->tipoAcero, indiceHormigon);
    ASERTO_TEXTO(datos->tipoAcero < DatMater.numAceros, "datos->tipoAcero < DatMater.numAceros");
    ASERTO_TEXTO(dgraf_acero_compatible(datos->tipoAcero, indiceHormigon),
                 "DatMater.mat_acero[datos->tipoAcero].hormigon[indiceHormigon].compatibilidad");
    qdlog dlg = dgraf_crea_dialogo(datos, indiceHormigon);
    if (dlg == NULL) return FALSO;
    const int16_t r = dlg_EjecutaDlog(dlg);
    // Zero or a negative result leaves the working values uncopied; the dialog is released either
    // way.
    if (r > 0) dgraf_acepta(datos);
    dlg_LiberaDlog(dlg);
    return r > 0 ? CIERTO : FALSO;
}
