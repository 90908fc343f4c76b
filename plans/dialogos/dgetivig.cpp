// dgetivig.cpp - the beam label and beam envelope plan dialogs (see dgetivig.h).
#define MODULO_FUENTE "dgetivig (ENTORNO)"
#include "dgetivig.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "defplano_opc.h"
#include "dlginfo.h"
#include "herram.h"
#include "herrplan.h"
#include "planos.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tipopl.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkperi.h"
#include "velkstr.h"

namespace {

qitem item(qdlog q, int16_t id) { return dlg_GetItem(q, id); }

// The output devices' names into pop-up id, device sel selected.
void llena_perifericos(qdlog q, int16_t id, int32_t sel)
{
    // The names are copied into n before the device list is freed, and p takes its pointers only
    // once n is complete, because a later push_back could move the strings. An empty list becomes
    // the single entry "-", so the upper bound of the clamp is never below 0. With 3 devices and
    // sel 7, entry 2 is shown selected.
    lista_perifericos_t l = {};
    perif_lee_perifericos(&l);
    std::vector<std::string> n;
    for (uint16_t i = 0; i < l.numero; i++) n.push_back(l.lista[i].nombre);
    perif_libera_perifericos(&l);
    if (n.empty()) n.push_back("-");
    std::vector<const char *> p;
    for (const std::string &t : n) p.push_back(t.c_str());
    h_LlenaPopUp(q, item(q, id), p.data(), (int16_t)p.size(), (int16_t)std::clamp<int32_t>(sel, 0, (int32_t)p.size() - 1),
                 20, 8);
}

// A whole number typed in [min, max] into *v; the item then shows *v.
void lee_entero(qdlog q, qitem it, double min, double max, double *v)
{
    double x = 0;
    // A refused entry leaves *v alone, and the item is rewritten either way, so the screen goes
    // back to the last good value. Fractions are cut, not rounded: 12.7 becomes 12. The callers
    // pass whole minimums, so the cut cannot take an accepted value below min.
    if (h_LeeValorItem(it, min, max, &x)) *v = std::floor(x);
    h_SetValorItem(q, it, *v, 0);
}

/* ---------------------------------------------------------------- labels */

struct etiquetas_t {
    qdlog dlg = nullptr;
    double divEscala = 50;
    int16_t por_plantas = 0;
    std::string cabecera;
    int32_t periferico = 0;
};
// Working record of the open label dialog. It is null when none is open, which is how
// dgetivig_opciones refuses a second one and how the callback knows it has nothing to edit. The
// plan entry itself is touched only after acceptance.
etiquetas_t *se = nullptr;

/* ---------------------------------------------------------------- envelopes */

struct envolventes_t {
    // The shares are kept as typed even while their diagram is unmarked. Torsions have no share of
    // their own here: it is always worked out as 100 less the shares of the moments and shears
    // that are drawn.
    qdlog dlg = nullptr;
    int16_t momentos = 1, cortantes = 0, torsores = 0;
    double porcMomento = 100, porcCortante = 0, divEscala = 50, tamanyo = 100;
    int32_t periferico = 0;
};
envolventes_t *sv = nullptr;

int num_diagramas() { return (sv->momentos ? 1 : 0) + (sv->cortantes ? 1 : 0) + (sv->torsores ? 1 : 0); }

// Redraws the share items from sv, so sv->dlg and the three flags must be set before the call.
// Everything from 9 to 14 is hidden first and only the pairs of drawn diagrams come back. With one
// diagram none is shown, since it takes the full height.
void actualiza_porcentajes()
{
    qdlog q = sv->dlg;
    const bool varios = num_diagramas() > 1;
    dlg_MuestraItems(q, DGENVVIG_PORC_MOMENTOS, 14, FALSO);
    if (!varios) return;
    double suma = 0;
    if (sv->momentos) {
        dlg_MuestraItems(q, 9, 10, CIERTO);
        h_SetValorItem(q, item(q, 9), sv->porcMomento, 0);
        suma += sv->porcMomento;
    }
    if (sv->cortantes) {
        dlg_MuestraItems(q, 11, 12, CIERTO);
        h_SetValorItem(q, item(q, 11), sv->porcCortante, 0);
        suma += sv->porcCortante;
    }
    if (sv->torsores) {
        dlg_MuestraItems(q, 13, 14, CIERTO);
        // Torsions show the remainder: moments 60 and shears 30 give 10. When the others already
        // reach 100 there is nothing left and "XX" is shown; fin_envolventes then refuses the
        // shares with "#2113#".
        if (suma >= 100) dlg_SetTextoItem(q, item(q, 13), "XX");
        else h_SetValorItem(q, item(q, 13), 100 - suma, 0);
    }
}

int16_t fin_envolventes(qdlog, int16_t r)
{
    // Only an acceptance (r 1) is checked; any other ending passes, so a cancel is possible with
    // shares that do not add up.
    if (r != 1 || sv == nullptr) return 1;
    const int n = num_diagramas();
    if (n == 0) {
        di_DlogErrorEntorno("#2114#", 0);
        return 0;
    }
    // A single diagram gets its share set here, because its edit item is hidden and may hold an
    // old value. Torsions alone leave both shares at 0, which passes the sum test below as 0 is
    // under 100.
    if (n == 1) {
        sv->porcMomento = sv->momentos ? 100 : 0;
        sv->porcCortante = sv->cortantes ? 100 : 0;
    }
    // Zero shares are tested before the sum so that they get their own message. Adding shears to a
    // plan that had moments at 100 leaves 100 and 0: the sum is right, yet it stops here with
    // "#2115#".
    if ((sv->momentos && sv->porcMomento <= 0.00005) || (sv->cortantes && sv->porcCortante <= 0.00005)) {
        di_DlogErrorEntorno("#2115#", 0);
        return 0;
    }
    const double suma = (sv->momentos ? sv->porcMomento : 0) + (sv->cortantes ? sv->porcCortante : 0);
    // With torsions the other shares must stay below 100, so that torsions keep something; without
    // them they must reach it exactly. Moments 60 and shears 40 pass alone but fail once torsions
    // are marked. The tolerance absorbs floating-point error.
    const bool bien = sv->torsores ? suma < 100 - 0.00005 : std::fabs(suma - 100) <= 0.00005;
    if (!bien) {
        di_DlogErrorEntorno("#2113#", 0);
        return 0;
    }
    return 1;
}

/* ---------------------------------------------------------------- settings */

// The fields a settings dialog edits: pop-ups and check boxes by item.
struct campo_t {
    int16_t id;
    int16_t *valor;
};
// Each entry points straight into the caller's record, so the list is valid only while that record
// lives and is cleared as soon as the dialog ends. A list that is not empty also means a settings
// dialog is open, and a second one is refused.
std::vector<campo_t> s_campos;
int32_t *s_longitud = nullptr;   // the labels' bar length rule (radios 44 to 46)

int16_t *campo_de(int16_t id)
{
    for (const campo_t &c : s_campos)
        if (c.id == id) return c.valor;
    return nullptr;
}

// Common runner of both settings dialogs. The caller must have filled s_campos, and s_longitud for
// the labels, since both the initial marks and the callback work from them. It gives 1 for an
// acceptance and 0 for a cancel or a dialog that could not be read; undoing the edits is left to
// the caller.
int16_t ejecuta_configuracion(int16_t idDialogo)
{
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, idDialogo, -2);
    ASERTO_TEXTO(q != nullptr, "dlg != NULL");
    if (q == nullptr) return 0;
    for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) {
        dlg_SetFuncItem(it, dgcfg_func_item);
        if (it->tipo == _UserItem) {
            if (idDialogo == DGCFGENV_DIALOGO) dlg_SetDibujoUserItem(it, dlg_DibujaSeparador, FALSO);
            else dlg_SetDibujoUserItem(it, dlg_DibujaMarcoGrupo, FALSO);
        }
    }
    for (const campo_t &c : s_campos) {
        qitem it = item(q, c.id);
        if (it == nullptr) continue;
        if (it->tipo == _PopUpItem) pop_SetSeleccion(q, c.id, std::clamp<int16_t>(*c.valor, 0, 4));
        else dlg_MarcaItem(it, *c.valor != 0);
    }
    if (s_longitud != nullptr) dlg_MarcaRadioId(q, (int16_t)(44 + (*s_longitud >= 0 && *s_longitud <= 2 ? *s_longitud : 0)));
    const int16_t r = dlg_EjecutaDlog(q) == 1 ? 1 : 0;
    dlg_LiberaDlog(q);
    return r;
}

}   // namespace

int16_t dgcfg_func_item(qdlog q, qitem it, qevt)
{
    if (it == nullptr) return 1;
    // The radios write the rule as their distance from item 44, so 46 stores 2. s_longitud is null
    // in the envelope settings, where these ids get no special treatment.
    if (s_longitud != nullptr && it->id >= 44 && it->id <= 46) {
        *s_longitud = it->id - 44;
        return 0;
    }
    int16_t *v = campo_de(it->id);
    if (v == nullptr) return 1;
    if (it->tipo == _PopUpItem) {
        const int16_t sel = pop_GetSeleccion(q, it->id);
        if (sel >= 0) *v = sel;
    } else {
        *v = dlg_ItemMarcado(it) ? 1 : 0;
    }
    return 0;
}

int16_t dgcfgeti_configura(defplano_etiquetas_t *e)
{
    ASERTO_PUNTERO(e);
    if (e == nullptr || !s_campos.empty()) return 0;
    // The callbacks write into *e as the user clicks, so this copy is what makes a cancel
    // possible. It is taken before the bar length rule is corrected below, so a cancel also gives
    // back a stored rule outside 0 to 2.
    const defplano_etiquetas_t antes = *e;
    s_campos = {{15, &e->e1_tam},     {16, &e->e4_tam},      {17, &e->e6_tam},
                {18, &e->e8_tam},     {19, &e->e10_tam},     {20, &e->e11_tam},
                {42, &e->e12_tam},    {32, &e->e2_grosor},   {33, &e->e3_grosor},
                {34, &e->e5_grosor},  {35, &e->e7_grosor},   {36, &e->e9_grosor},
                {38, &e->acotarLuzAEjes}, {39, &e->acotarLuzACarasInteriores}, {40, &e->acotarLuzACarasExteriores},
                {47, &e->descripcionMontaje}, {48, &e->longitudMontaje}, {49, &e->longitudPrimerPositivo}};
    s_longitud = &e->longitudBarras;
    if (e->longitudBarras < 0 || e->longitudBarras > 2) e->longitudBarras = 0;
    const int16_t r = ejecuta_configuracion(DGCFGETI_DIALOGO);
    s_campos.clear();
    s_longitud = nullptr;
    if (r != 1) *e = antes;
    return r;
}

int16_t dgcfgenv_configura(defplano_envolventes_t *e)
{
    ASERTO_PUNTERO(e);
    if (e == nullptr || !s_campos.empty()) return 0;
    const defplano_envolventes_t antes = *e;
    s_campos = {{21, &e->tam_1}, {22, &e->tam_4}, {23, &e->tam_2}, {24, &e->tam_3}};
    // The five thicknesses sit on consecutive items: grosor[0] on 25 up to grosor[4] on 29.
    for (int16_t k = 0; k < 5; k++) s_campos.push_back({(int16_t)(25 + k), &e->grosor[k]});
    const int16_t r = ejecuta_configuracion(DGCFGENV_DIALOGO);
    s_campos.clear();
    if (r != 1) *e = antes;
    return r;
}

/* ---------------------------------------------------------------- labels */

int16_t dgetivig_func_item(qdlog q, qitem it, qevt)
{
    if (se == nullptr || it == nullptr) return 1;
    switch (it->id) {
    // The settings belong to the installation and not to this plan, so they are read, edited and
    // written here at once. Cancelling the options dialog afterwards does not undo them. The
    // nested dialog works on s_campos and leaves se untouched.
    case DGETIVIG_CONFIGURA: {
        defplano_etiquetas_t e = {};
        defplano_lee_etiquetas(&e);
        dgcfgeti_configura(&e);
        defplano_graba_etiquetas(&e);
        return 0;
    }
    case DGETIVIG_POR_PORTICOS:
    case DGETIVIG_POR_PLANTAS: se->por_plantas = it->id == DGETIVIG_POR_PLANTAS ? 1 : 0; return 0;
    case DGETIVIG_ESCALA: lee_entero(q, it, 1, 500, &se->divEscala); return 0;
    case DGETIVIG_CABECERA: {
        const char *t = dlg_GetTextoItem(it);
        se->cabecera = t != nullptr ? t : "";
        return 0;
    }
    case DGETIVIG_PERIFERICO: {
        const int16_t sel = pop_GetSeleccion(q, it->id);
        if (sel >= 0) se->periferico = sel;
        return 0;
    }
    default: return 1;
    }
}

int16_t dgetivig_opciones(plano_t *plano, int16_t sinDialogo)
{
    ASERTO_PUNTERO(plano);
    if (plano == nullptr) return 0;
    // The kind is checked before the union is read, since pl_etiq_vigas is the valid member only
    // for this kind.
    if (plano->tipo != PLANO_ETIQ_VIGAS) return 0;
    if (sinDialogo) return 1;
    if (se != nullptr) return 0;
    pl_etiq_vigas_t &o = plano->u.pl_etiq_vigas;
    se = new etiquetas_t;
    se->divEscala = std::clamp<double>(o.divEscala, 1, 500);
    se->por_plantas = o.por_plantas ? 1 : 0;
    se->cabecera = o.cabeceraEtiqueta != nullptr ? o.cabeceraEtiqueta : "";
    se->periferico = plano->periferico;
    qdlog q = se->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DGETIVIG_DIALOGO, -2);
    ASERTO_TEXTO(q != nullptr, "dlg != NULL");
    int16_t r = 0;
    if (q != nullptr) {
        for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dgetivig_func_item);
        dlg_IgualaAnchoBotones(q, 0, 2);
        dlg_MarcaRadioId(q, se->por_plantas ? DGETIVIG_POR_PLANTAS : DGETIVIG_POR_PORTICOS);
        h_SetValorItem(q, item(q, DGETIVIG_ESCALA), se->divEscala, 0);
        dlg_SetTextoItem(q, item(q, DGETIVIG_CABECERA), se->cabecera.c_str());
        llena_perifericos(q, DGETIVIG_PERIFERICO, se->periferico);
        r = dlg_EjecutaDlog(q) == 1 ? 1 : 0;
        if (r == 1) {
            // The old header can be freed here because se->cabecera is a separate copy taken at
            // the start. The entry receives a new duplicate, which it owns from then on. On a
            // cancel neither step runs and the old pointer stays.
            cad_libera(o.cabeceraEtiqueta);
            o.cabeceraEtiqueta = cad_duplica(se->cabecera.c_str());
            o.divEscala = (int32_t)se->divEscala;
            o.por_plantas = se->por_plantas;
            plano->periferico = se->periferico;
        }
        dlg_LiberaDlog(q);
    }
    delete se;
    se = nullptr;
    return r;
}

/* ---------------------------------------------------------------- envelopes */

int16_t dgenvvig_func_item(qdlog q, qitem it, qevt)
{
    if (sv == nullptr || it == nullptr) return 1;
    switch (it->id) {
    case DGENVVIG_CONFIGURA: {
        defplano_envolventes_t e = {};
        defplano_lee_envolventes(&e);
        dgcfgenv_configura(&e);
        defplano_graba_envolventes(&e);
        return 0;
    }
    case DGENVVIG_MOMENTOS:
    case DGENVVIG_CORTANTES:
    case DGENVVIG_TORSORES: {
        int16_t &f = it->id == DGENVVIG_MOMENTOS ? sv->momentos : it->id == DGENVVIG_CORTANTES ? sv->cortantes : sv->torsores;
        f = dlg_ItemMarcado(it) ? 1 : 0;
        // Unmarking the only marked diagram is undone at once, both in the box and in the flag, so
        // the dialog always has something to draw. The shares are refreshed afterwards because the
        // number of diagrams decides which of them are visible.
        if (num_diagramas() == 0) {   // the last diagram stays
            dlg_MarcaItem(it, CIERTO);
            f = 1;
        }
        actualiza_porcentajes();
        return 0;
    }
    // The limit is 99 because a share can only be typed with two or more diagrams, and each needs
    // a part. The shares are redrawn to update the torsions' remainder, which has no case of its
    // own here and so cannot be set by typing.
    case DGENVVIG_PORC_MOMENTOS: lee_entero(q, it, 1, 99, &sv->porcMomento); actualiza_porcentajes(); return 0;
    case DGENVVIG_PORC_CORTANTES: lee_entero(q, it, 1, 99, &sv->porcCortante); actualiza_porcentajes(); return 0;
    case DGENVVIG_TAMANYO: lee_entero(q, it, 1, 65535, &sv->tamanyo); return 0;
    case DGENVVIG_ESCALA: lee_entero(q, it, 1, 500, &sv->divEscala); return 0;
    case DGENVVIG_PERIFERICO: {
        const int16_t sel = pop_GetSeleccion(q, it->id);
        if (sel >= 0) sv->periferico = sel;
        return 0;
    }
    default: return 1;
    }
}

int16_t dgenvvig_opciones(plano_t *plano, int16_t sinDialogo)
{
    ASERTO_PUNTERO(plano);
    if (plano == nullptr) return 0;
    if (plano->tipo != PLANO_ENVOL_VIGAS) return 0;
    if (sinDialogo) return 1;
    if (sv != nullptr) return 0;
    pl_envol_vigas_t &o = plano->u.pl_envol_vigas;
    sv = new envolventes_t;
    sv->momentos = o.dibujarMomentos ? 1 : 0;
    sv->cortantes = o.dibujarCortantes ? 1 : 0;
    sv->torsores = o.dibujarTorsores ? 1 : 0;
    sv->porcMomento = o.porcentajeMomentos;
    sv->porcCortante = o.porcentajeCortantes;
    // Only drawn diagrams count: a stored share of 60 for moments that are not drawn is ignored.
    // Drawn shares of 70 and 50 add up to 120 and open as moments alone at 100. A total of exactly
    // 100 is kept even with torsions, and is left for fin_envolventes to refuse.
    const int total = (sv->momentos ? o.porcentajeMomentos : 0) + (sv->cortantes ? o.porcentajeCortantes : 0);
    if (num_diagramas() == 0 || total > 100) {   // an entry that cannot be drawn: moments alone
        sv->momentos = 1;
        sv->cortantes = sv->torsores = 0;
        sv->porcMomento = 100;
    }
    sv->divEscala = std::clamp<double>(o.divEscala, 1, 500);
    sv->tamanyo = std::clamp<double>(o.tamanyoVertical, 1, 65535);
    sv->periferico = plano->periferico;
    qdlog q = sv->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DGENVVIG_DIALOGO, -2);
    ASERTO_TEXTO(q != nullptr, "dlg != NULL");
    int16_t r = 0;
    if (q != nullptr) {
        for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dgenvvig_func_item);
        dlg_IgualaAnchoBotones(q, 0, 2);
        h_MarcoUserItem(item(q, 19), 2, 1);
        h_MarcoUserItem(item(q, 20), 2, 1);
        dlg_MarcaItem(item(q, DGENVVIG_MOMENTOS), sv->momentos != 0);
        dlg_MarcaItem(item(q, DGENVVIG_CORTANTES), sv->cortantes != 0);
        dlg_MarcaItem(item(q, DGENVVIG_TORSORES), sv->torsores != 0);
        h_SetValorItem(q, item(q, DGENVVIG_TAMANYO), sv->tamanyo, 0);
        h_SetValorItem(q, item(q, DGENVVIG_ESCALA), sv->divEscala, 0);
        llena_perifericos(q, DGENVVIG_PERIFERICO, sv->periferico);
        actualiza_porcentajes();
        r = dlg_EjecutaDlogFunc(q, fin_envolventes) == 1 ? 1 : 0;
        if (r == 1) {
            o.dibujarMomentos = sv->momentos;
            o.dibujarCortantes = sv->cortantes;
            o.dibujarTorsores = sv->torsores;
            // Shares of diagrams not drawn keep their stored value in the entry. Those written
            // have passed fin_envolventes, so they lie between 1 and 100 and fit the 8-bit field.
            if (sv->momentos) o.porcentajeMomentos = (uint8_t)std::lround(sv->porcMomento);
            if (sv->cortantes) o.porcentajeCortantes = (uint8_t)std::lround(sv->porcCortante);
            o.divEscala = (int32_t)sv->divEscala;
            o.tamanyoVertical = (uint16_t)sv->tamanyo;
            plano->periferico = sv->periferico;
        }
        dlg_LiberaDlog(q);
    }
    delete sv;
    sv = nullptr;
    return r;
}
