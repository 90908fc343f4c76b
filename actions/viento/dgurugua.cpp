// dgurugua.cpp - the Uruguayan wind dialog (see dgurugua.h).
#define MODULO_FUENTE "dgurugua (VIENTO)"
#include "dgurugua.h"

#include "bucledlg.h"
#include "control.h"
#include "dgnormv.h"
#include "dlginfo.h"
#include "herram.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkmsg.h"
#include "zonas.h"

// Edits the Uruguayan part of the wind record through radio groups whose ids run consecutively, so
// that an id minus the group's first id indexes a value table. dgurugua_dialogo passes the module
// variables and three callbacks to dgnormv_ejecuta_modulo: prepara_propio sets the initial state,
// item_uruguay stores each choice in m_viento, and dgurugua_func_dlog swaps two pictures according
// to the focus. The tables serve both marking and storing, so their order must match the radios on
// screen.
enum {
    IT_NIVEL = 27, IT_FACTOR_2 = 32, IT_CUADRO = 38, IT_CATEGORIA = 40, IT_FACTOR_1 = 44, IT_VELOCIDAD = 48,
    IT_COTA = 52
};

// item_uruguay fetches its help by position: group index 6 is text 99, 7 is 89, 8 is 90 and 9 is
// 91. Keep the order when adding texts.
static const uint16_t s_textos[] = {83, 84, 85, 86, 87, 88, 99, 89, 90, 91, 10, 80};
// Radio 35 stores entry 35 - 32 = 3, that is 0.93. The stored value is the table's own, so the
// exact comparison in dgnormv_marca_radios finds it again.
static const double s_factores_2[6] = {1.28, 1.15, 1.08, 0.93, 0.97, 0.8};
static const double s_factores_1[3] = {1.0, 1.1, 0.9};
static const double s_velocidades[2] = {43.9, 37.5};

static obra_t *m_obra = NULL;
static viento_t m_viento;
static planta_t *m_planta = NULL;
static planta_t *m_antPlanta = NULL;

// The visibility tests make the swap happen once per change of focus instead of at each event.
// Focus on either picture changes nothing, and without a focused item the pictures stay as they
// are.
int16_t dgurugua_func_dlog(qdlog dlg, qevt)
{
    if (dlg == NULL || m_obra == NULL) return 1;
    qitem foco = dlg_GetItemFoco(dlg);
    if (foco == NULL) return 1;
    const int16_t id = dlg_GetIdItem(foco);
    qitem nivel = dlg_GetItem(dlg, IT_NIVEL), cuadro = dlg_GetItem(dlg, IT_CUADRO);
    if (id == IT_COTA && dlg_ItemVisible(cuadro)) {
        dlg_OcultaItem(dlg, cuadro);
        dlg_MuestraItem(dlg, nivel);
    } else if (id != IT_COTA && id != IT_NIVEL && id != IT_CUADRO && dlg_ItemVisible(nivel)) {
        dlg_OcultaItem(dlg, nivel);
        dlg_MuestraItem(dlg, cuadro);
    }
    return 1;
}

static void muestra_cota(qdlog dlg)
{
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_COTA), m_viento.viento_URUGUAY.cota_base, 2);
}

static int16_t item_uruguay(qdlog dlg, qitem it, qevt)
{
    if (m_obra == NULL || it == NULL) return 0;
    viento_URUGUAY_t *u = &m_viento.viento_URUGUAY;
    const int16_t id = dlg_GetIdItem(it);
    if (dgnormv_es_comun(id)) dgnormv_func_item(dlg, it, m_obra, &m_viento, m_planta);
    else if (id >= IT_FACTOR_2 && id < IT_FACTOR_2 + 6) u->factor_velocidad_2 = s_factores_2[id - IT_FACTOR_2];
    else if (id >= IT_CATEGORIA && id < IT_CATEGORIA + 4) u->categoria = id - IT_CATEGORIA;
    else if (id >= IT_FACTOR_1 && id < IT_FACTOR_1 + 3) u->factor_velocidad_1 = s_factores_1[id - IT_FACTOR_1];
    else if (id >= IT_VELOCIDAD && id < IT_VELOCIDAD + 2) u->velocidad = s_velocidades[id - IT_VELOCIDAD];
    else if (id == IT_COTA) {
        double v = u->cota_base;
        // A result of 2 discards the reading. Either way the entry is then rewritten from
        // cota_base, so screen and record agree.
        if (ctl_LeeValorEdit(dlg, it, 0.0, 2000.0, &v, 2) != 2) u->cota_base = v;
        muestra_cota(dlg);
    } else if (id == 28) di_DlogInfo("%s", dgnormv_texto_grupo(8));
    else if (id == 31) di_DlogInfo("%s", dgnormv_texto_grupo(9));
    else if (id == 39) di_DlogInfo("%s", dgnormv_texto_grupo(6));
    else if (id == 51) di_DlogInfo("%s", dgnormv_texto_grupo(7));
    return 0;
}

static void prepara_propio(qdlog dlg)
{
    ASERTO_TEXTO(m_viento.viento == VNT_URUGUAY, "m_viento.viento == VNT_URUGUAY");
    // One short side is enough: 1280 by 720 also takes the pictures ending in 1.
    const BOOL pequenya = d_XSIZE() < 1024 || d_YSIZE() < 768;
    qitem nivel = dlg_GetItem(dlg, IT_NIVEL), cuadro = dlg_GetItem(dlg, IT_CUADRO);
    bmc_ItemImagenMMN(dlg, nivel, pequenya ? "/usr/VELK/BRALDEN/NIVEL1.MMN" : "/usr/VELK/BRALDEN/NIVEL.MMN");
    // The dialog starts with the table showing, the state the event hook expects while the focus
    // is away from the level entry.
    dlg_OcultaItem(dlg, nivel);
    dlg_HabilitaItem(nivel, FALSO);
    bmc_ItemImagenMMN(dlg, cuadro, pequenya ? "/usr/VELK/BRALDEN/CUADRO1.MMN" : "/usr/VELK/BRALDEN/CUADRO.MMN");
    viento_URUGUAY_t *u = &m_viento.viento_URUGUAY;
    // Default 0 means that an unlisted factor, say 1.0, becomes 1.28 in the working copy.
    dgnormv_marca_radios(dlg, IT_FACTOR_2, s_factores_2, 6, &u->factor_velocidad_2, 0);
    dgnormv_marca_radios_indice(dlg, IT_CATEGORIA, 4, &u->categoria, 0);
    dgnormv_marca_radios(dlg, IT_FACTOR_1, s_factores_1, 3, &u->factor_velocidad_1, 0);
    dgnormv_marca_radios(dlg, IT_VELOCIDAD, s_velocidades, 2, &u->velocidad, 0);
    muestra_cota(dlg);
}

int16_t dgurugua_dialogo(obra_t *obra)
{
    // The last three values are the item callback, the preparation and the event hook, in the
    // field order of dgnormv_modulo_t.
    static const dgnormv_modulo_t modulo = {DGURUGUA_DIALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]),
                                            s_textos, &m_obra, &m_viento, &m_planta, &m_antPlanta,
                                            item_uruguay, prepara_propio, dgurugua_func_dlog};
    return dgnormv_ejecuta_modulo(obra, &modulo);
}
