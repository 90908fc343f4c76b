// dgbrapar.cpp - the Brazilian and Paraguayan wind dialog (see dgbrapar.h).
#define MODULO_FUENTE "dgbrapar (VIENTO)"
#include "dgbrapar.h"

#include "bucledlg.h"
#include "control.h"
#include "dgnormv.h"
#include "dlginfo.h"
#include "herram.h"
#include "popupitm.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "zonas.h"

// Edits a copy of the work's wind data for the Brazilian or Paraguayan code, while dgnormv owns
// the run: it makes the copies, fills the module variables, prepares the dialog, has the items
// handled and stores or drops the result. Items common to the wind dialogs go to
// dgnormv_func_item, and the rest change the section that codigo picks. A NULL m_obra means that
// no dialog is running, and both callbacks then leave everything alone. Map and hill share one
// place, so the code shows one of them at a time.
enum {
    IT_MAPA = 27, IT_AYUDA_VELOCIDAD = 28, IT_AYUDA_FACTOR = 29, IT_FACTOR = 30, IT_VELOCIDAD = 35, IT_CERRO = 37,
    IT_TOPO_MAS_X = 38, IT_AYUDA_TOPO = 39, IT_BOTON_CERRO = 41, IT_TOPO_MENOS_X = 46, IT_TOPO_MAS_Y = 47,
    IT_TOPO_MENOS_Y = 48, IT_CATEGORIA = 49, IT_CLASE = 54
};

// Texts are asked for by position in this list, so the order matters: the shared close check takes
// 0, 1, 3 and 4, and this dialog takes 6 to 10. A new text belongs at the end.
static const uint16_t s_textos[] = {83, 84, 85, 86, 87, 88, 94, 95, 96, 97, 98, 99, 10, 80};
// Entry k belongs to the radio IT_FACTOR + k, so item 32 stores 0.95.
static const double s_factores[5] = {1.1, 1.0, 0.95, 0.88, 0.82};
static const double s_topograficos[4] = {1.0, 1.2, 1.5, 1.82};

static obra_t *m_obra = NULL;
static viento_t m_viento;
static planta_t *m_planta = NULL;
static planta_t *m_antPlanta = NULL;

static viento_codigo_t *codigo(void)
{
    return m_viento.viento == VNT_PARAGUAY ? &m_viento.viento_PARAGUAY : &m_viento.viento_BRASIL;
}

// The NULL for other ids also serves item_brapar as its test for a topographic popup.
static double *topografico(int16_t id)
{
    viento_codigo_t *c = codigo();
    switch (id) {
    case IT_TOPO_MAS_X: return &c->factor_topografico_mas_x;
    case IT_TOPO_MENOS_X: return &c->factor_topografico_menos_x;
    case IT_TOPO_MAS_Y: return &c->factor_topografico_mas_y;
    case IT_TOPO_MENOS_Y: return &c->factor_topografico_menos_y;
    default: return NULL;
    }
}

const char *dgbrapar_imagen_cerro(int32_t idioma, int16_t ancho, int16_t alto)
{
    // One short side is enough for the small picture: 1280 by 720 takes it because 720 is below
    // 768.
    const BOOL pequenya = ancho < 1024 || alto < 768;
    if (idioma == 3 || idioma == 6) return pequenya ? "/usr/VELK/BRALDEN/MORRO1.MMN" : "/usr/VELK/BRALDEN/MORRO.MMN";
    return pequenya ? "/usr/VELK/BRALDEN/CERRO1.MMN" : "/usr/VELK/BRALDEN/CERRO.MMN";
}

static void regla_imagenes(qdlog dlg)
{
    qitem foco = dlg_GetItemFoco(dlg);
    if (foco == NULL) return;
    const int16_t id = dlg_GetIdItem(foco);
    qitem mapa = dlg_GetItem(dlg, IT_MAPA), cerro = dlg_GetItem(dlg, IT_CERRO);
    const BOOL topo = id == IT_TOPO_MAS_X || id == IT_BOTON_CERRO || id == IT_TOPO_MENOS_X || id == IT_TOPO_MAS_Y ||
                      id == IT_TOPO_MENOS_Y;
    // A swap needs the wrong picture to be up, so repeated events with the same focus do nothing.
    // Focus on the map or the hill itself changes nothing either.
    if (topo && dlg_ItemVisible(mapa) && !dlg_ItemVisible(cerro)) {
        dlg_OcultaItem(dlg, mapa);
        dlg_MuestraItem(dlg, cerro);
    } else if (!topo && id != IT_MAPA && id != IT_CERRO && dlg_ItemVisible(cerro) && !dlg_ItemVisible(mapa)) {
        dlg_OcultaItem(dlg, cerro);
        dlg_MuestraItem(dlg, mapa);
    }
}

int16_t dgbrapar_func_dlog(qdlog dlg, qevt)
{
    if (dlg != NULL && m_obra != NULL) regla_imagenes(dlg);
    return 1;
}

static void muestra_velocidad(qdlog dlg)
{
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_VELOCIDAD), codigo()->velocidad_basica, 0);
}

static int16_t item_brapar(qdlog dlg, qitem it, qevt)
{
    if (m_obra == NULL || it == NULL) return 0;
    viento_codigo_t *c = codigo();
    const int16_t id = dlg_GetIdItem(it);
    double *t = topografico(id);
    if (dgnormv_es_comun(id)) dgnormv_func_item(dlg, it, m_obra, &m_viento, m_planta);
    else if (id >= IT_FACTOR && id < IT_FACTOR + 5) c->factor_estadistico = s_factores[id - IT_FACTOR];
    else if (id >= IT_CATEGORIA && id < IT_CATEGORIA + 5) c->categoria = id - IT_CATEGORIA;
    else if (id >= IT_CLASE && id < IT_CLASE + 3) c->clase = id - IT_CLASE;
    else if (t != NULL) {
        const int16_t k = pop_GetSeleccion(dlg, id);
        // Popup positions count from 0, so 2 stores 1.5; a result outside 0 to 3 keeps the old
        // factor.
        if (k >= 0 && k < 4) *t = s_topograficos[k];
    } else if (id == IT_VELOCIDAD) {
        double v = c->velocidad_basica;
        // A result of 2 keeps the stored speed, and the redraw then puts that speed back in the
        // entry.
        if (ctl_LeeValorEdit(dlg, it, 30.0, 70.0, &v, 0) != 2) c->velocidad_basica = v;
        muestra_velocidad(dlg);
    } else if (id == IT_AYUDA_VELOCIDAD) di_DlogInfo("%s", dgnormv_texto_grupo(8));
    else if (id == IT_AYUDA_FACTOR) di_DlogInfo("%s", dgnormv_texto_grupo(10));
    else if (id == IT_AYUDA_TOPO) di_DlogInfo("%s", dgnormv_texto_grupo(9));
    else if (id == IT_BOTON_CERRO) {
        // With the focus on a topographic item, the hill is up before the help text opens.
        regla_imagenes(dlg);
        di_DlogInfo("%s", dgnormv_texto(m_viento.viento == VNT_PARAGUAY ? 82 : 81));
    }
    return 0;
}

static void prepara(qdlog dlg)
{
    ASERTO_TEXTO(m_viento.viento == VNT_BRASIL || m_viento.viento == VNT_PARAGUAY,
                 "m_viento.viento == VNT_BRASIL || m_viento.viento == VNT_PARAGUAY");
    const BOOL paraguay = m_viento.viento == VNT_PARAGUAY;
    viento_codigo_t *c = codigo();
    dlg_SetTitulo(dlg, dgnormv_texto_grupo(paraguay ? 7 : 6));
    bmc_ItemImagenMMN(dlg, dlg_GetItem(dlg, IT_MAPA),
                      paraguay ? "/usr/VELK/BRALDEN/PARAMAP.MMN" : "/usr/VELK/BRALDEN/BRASMAP.MMN");
    qitem cerro = dlg_GetItem(dlg, IT_CERRO);
    bmc_ItemImagenMMN(dlg, cerro, dgbrapar_imagen_cerro(Internacional.idioma, d_XSIZE(), d_YSIZE()));
    // regla_imagenes swaps only when exactly one picture is visible, so the dialog must start with
    // the hill hidden.
    dlg_OcultaItem(dlg, cerro);
    dlg_HabilitaItem(cerro, FALSO);
    dgnormv_marca_radios(dlg, IT_FACTOR, s_factores, 5, &c->factor_estadistico, 0);
    dgnormv_marca_radios_indice(dlg, IT_CATEGORIA, 5, &c->categoria, 0);
    dgnormv_marca_radios_indice(dlg, IT_CLASE, 3, &c->clase, 0);
    muestra_velocidad(dlg);
    for (int16_t id : {IT_TOPO_MAS_X, IT_TOPO_MENOS_X, IT_TOPO_MAS_Y, IT_TOPO_MENOS_Y})
        for (int16_t k = 0; k < 4; k++)
            if (*topografico(id) == s_topograficos[k]) pop_SetSeleccion(dlg, id, k);
}

int16_t dgbrapar_dialogo(obra_t *obra)
{
    static const dgnormv_modulo_t modulo = {DGBRAPAR_DIALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]),
                                            s_textos, &m_obra, &m_viento, &m_planta, &m_antPlanta,
                                            item_brapar, prepara, dgbrapar_func_dlog};
    return dgnormv_ejecuta_modulo(obra, &modulo);
}
