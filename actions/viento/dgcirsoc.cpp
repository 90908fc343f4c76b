// dgcirsoc.cpp - the CIRSOC wind dialog (see dgcirsoc.h).
#define MODULO_FUENTE "dgcirsoc (VIENTO)"
#include "dgcirsoc.h"

#include <cstdio>

#include "bucledlg.h"
#include "control.h"
#include "dgnormv.h"
#include "dlginfo.h"
#include "herram.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkmsg.h"

// Edits the CIRSOC section of a copy of the work's wind data. The dialog runs under dgnormv, which
// fills the module variables, calls prepara_propio, has item_cirsoc handle the items and writes
// the copy back on acceptance. Shared items pass on to dgnormv_func_item, while radios store the
// table entry at their offset. Outside a run m_obra is NULL and item_cirsoc does nothing.
enum { IT_MAPA = 27, IT_COEF = 28, IT_AYUDA_COEF = 32, IT_AYUDA_RUGOSIDAD = 34, IT_RUGOSIDAD = 35, IT_VELOCIDAD = 43 };

// The shared close check reads positions 0, 1, 3 and 4 of this list and this dialog reads 6 to 8,
// so entries must keep their places.
static const uint16_t s_textos[] = {83, 84, 85, 86, 87, 88, 70, 75, 76, 10, 80};
// Item 30 is IT_COEF + 2 and so stores 1.65.
static const double s_coeficientes[4] = {1.16, 1.45, 1.65, 2.13};
static const double s_rugosidades[4] = {0.005, 0.05, 0.2, 0.5};

static obra_t *m_obra = NULL;
static viento_t m_viento;
static planta_t *m_planta = NULL;
static planta_t *m_antPlanta = NULL;

static void muestra_velocidad(qdlog dlg)
{
    char t[32];
    snprintf(t, sizeof t, "%.2f", m_viento.viento_CIRSOC.velocidad);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_VELOCIDAD), t);
}

static int16_t item_cirsoc(qdlog dlg, qitem it, qevt)
{
    if (m_obra == NULL || it == NULL) return 0;
    viento_CIRSOC_t *c = &m_viento.viento_CIRSOC;
    const int16_t id = dlg_GetIdItem(it);
    if (dgnormv_es_comun(id)) dgnormv_func_item(dlg, it, m_obra, &m_viento, m_planta);
    else if (id >= IT_COEF && id < IT_COEF + 4) c->coef_velocidad = s_coeficientes[id - IT_COEF];
    else if (id >= IT_RUGOSIDAD && id < IT_RUGOSIDAD + 4) c->rugosidad = s_rugosidades[id - IT_RUGOSIDAD];
    else if (id == IT_AYUDA_COEF) di_DlogInfo("%s", dgnormv_texto_grupo(7));
    else if (id == IT_AYUDA_RUGOSIDAD) di_DlogInfo("%s", dgnormv_texto_grupo(8));
    else if (id == IT_VELOCIDAD) {
        double v = c->velocidad;
        // A result of 2 leaves the speed as it was; the redraw shows the stored value either way.
        if (ctl_LeeValorEdit(dlg, it, 0.0, 90.0, &v, 2) != 2) c->velocidad = v;
        muestra_velocidad(dlg);
    }
    return 0;
}

static void prepara_propio(qdlog dlg)
{
    ASERTO_TEXTO(m_viento.viento == VNT_CIRSOC, "m_viento.viento == VNT_CIRSOC");
    dlg_SetTitulo(dlg, dgnormv_texto_grupo(6));
    bmc_ItemImagenMMN(dlg, dlg_GetItem(dlg, IT_MAPA), DGCIRSOC_IMAGEN);
    viento_CIRSOC_t *c = &m_viento.viento_CIRSOC;
    dgnormv_marca_radios(dlg, IT_COEF, s_coeficientes, 4, &c->coef_velocidad, 0);
    dgnormv_marca_radios(dlg, IT_RUGOSIDAD, s_rugosidades, 4, &c->rugosidad, 0);
    muestra_velocidad(dlg);
}

int16_t dgcirsoc_dialogo(obra_t *obra)
{
    // The last NULL means no event hook, as this dialog has one picture and nothing to swap.
    static const dgnormv_modulo_t modulo = {DGCIRSOC_DIALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]),
                                            s_textos, &m_obra, &m_viento, &m_planta, &m_antPlanta,
                                            item_cirsoc, prepara_propio, NULL};
    return dgnormv_ejecuta_modulo(obra, &modulo);
}
