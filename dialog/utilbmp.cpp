// utilbmp.cpp - image items, image buttons and the logo.
#define MODULO_FUENTE "utilbmp (DIALOGOS)"

#include "utilbmp.h"

#include "bucledlg.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "herram.h"
#include "plat_pantalla.h"
#include "veassert.h"
#include "velkstr.h"
#include "zonas.h"

// Gives dialog items an image in place of text, fits them to it and draws it with or without a
// frame. h_AsignaImagen does the common work of dropping the old content, loading the record and
// hanging it on the item; the button functions then choose the draw function kept in datos.
// Drawing, clicks and level changes reach the record through bmc_ImagenDeItem, so an item whose
// file failed to load is simply treated as having no image.
static int16_t margen_rejilla(void) { return plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500 ? 6 : 8; }

mmn_t *bmc_ImagenDeItem(qitem it)
{
    // The release function doubles as the type mark: text may also be an ordinary string, which
    // must not be cast to a record.
    if (it == NULL || it->funcLiberaDatos_text != bmc_LiberaImagenItem) return NULL;
    return reinterpret_cast<mmn_t *>(it->text);
}

/* ---------------------------------------------------------------- fitting and levels */

void bmc_AjustaItem(qitem it, const mmn_t *m)
{
    ASERTO_PUNTERO(it);
    ASERTO_PUNTERO(m);
    if (it == NULL || m == NULL) return;
    rect16_t &r = it->ritem;
    int32_t w = m->dimx + 1, h = m->dimy + 1;
    // Half of the growth goes to each side. An item from 50 to 90 given dimx 100 has w = 101,
    // moves left by 30 and ends up from 20 to 121.
    int32_t left = r.left - (w - (r.right - r.left)) / 2;
    int32_t top = r.top - (h - (r.bottom - r.top)) / 2;
    int16_t mg = margen_rejilla();
    // Near the left or top edge the item is pushed inwards at full size, so there its centre is
    // not kept.
    if (left < mg) left = mg;
    if (top < mg) top = mg;
    r.left = static_cast<int16_t>(left);
    r.top = static_cast<int16_t>(top);
    r.right = static_cast<int16_t>(left + w);
    r.bottom = static_cast<int16_t>(top + h);
}

// The item's window follows its record when it has one.
static void mueve_ventana(qitem it)
{
    if (it->hWControl != NULL) dlg_MueveVentanaItem(it);
}

void bmc_AjustaItemConMarco(qitem it, int16_t grosor)
{
    const mmn_t *m = bmc_ImagenDeItem(it);
    if (m == NULL) return;
    // Going back to the bare image size first keeps repeated calls from adding the frame again and
    // again. The grid margin is applied before the frame, which may therefore reach into it.
    bmc_AjustaItem(it, m);
    rect16_t &r = it->ritem;
    r.left = static_cast<int16_t>(r.left - grosor);
    r.top = static_cast<int16_t>(r.top - grosor);
    r.right = static_cast<int16_t>(r.right + grosor);
    r.bottom = static_cast<int16_t>(r.bottom + grosor);
    mueve_ventana(it);
}

void bmc_DibujaImagenEnMarco(qitem it, int16_t grosor, BOOL hundido)
{
    const mmn_t *m = bmc_ImagenDeItem(it);
    if (it == NULL || m == NULL) return;
    // A record without a bitmap still gets its frame.
    if (m->hbmp != NULL)
        bmc_Dibuja(m, static_cast<int16_t>(it->ritem.left + 1 + grosor),
                   static_cast<int16_t>(it->ritem.top + 1 + grosor));
    rect16_t r = it->ritem;
    h_DibujaMarco3D(&r, hundido ? H_MARCO_HUNDIDO : H_MARCO_RESALTADO, grosor);
}

BOOL h_AsignaImagen(qitem it, const char *fichMMN, dlg_func_item_t func)
{
    ASERTO_PUNTERO(it);
    ASERTO_PUNTERO(fichMMN);
    if (it == NULL || fichMMN == NULL) return FALSO;
    if (it->text != NULL) {
        // The old content goes through its own release function when it has one; otherwise it is a
        // string for cad_libera.
        if (it->funcLiberaDatos_text != NULL) it->funcLiberaDatos_text(it);
        else cad_libera(it->text);
    }
    // Both fields are cleared before loading, so a failed load leaves an empty item and not a
    // pointer to freed memory.
    it->text = NULL;
    it->funcLiberaDatos_text = NULL;
    dlg_SetFuncItem(it, h_ClicImagen);
    mmn_t *m = NULL;
    if (!bmc_CreaMMN(fichMMN, &m)) return FALSO;
    bmc_AjustaItem(it, m);
    m->func = func;
    it->text = reinterpret_cast<char *>(m);
    // Text and release function are set as a pair; without the second, bmc_ImagenDeItem would not
    // recognise the record.
    it->funcLiberaDatos_text = bmc_LiberaImagenItem;
    mueve_ventana(it);
    return CIERTO;
}

void h_BotonImagen(qdlog qdlog, qitem it, const char *fichMMN, dlg_func_item_t func, int16_t conMarco)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return;
    (void)qdlog;
    h_AsignaImagen(it, fichMMN, func);
    // Set even when the load failed: with no image the framed function draws just the frame.
    it->datos = reinterpret_cast<void *>(conMarco ? h_DibujaImagenMarco : h_DibujaImagenSinMarco);
}

void bmc_BotonImagen3D(qdlog qdlog, qitem it, const char *fichMMN, dlg_func_item_t func)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return;
    (void)qdlog;
    h_AsignaImagen(it, fichMMN, func);
    it->datos = reinterpret_cast<void *>(bmc_DibujaImagenBoton);
}

void bmc_ImagenItem(qdlog qdlog, qitem it, int16_t n)
{
    mmn_t *m = bmc_ImagenDeItem(it);
    ASERTO_TEXTO(m != NULL, "(lpmmn) != NULL");
    if (m == NULL || n < 0) return;
    bmc_CambiaNivel(m, static_cast<uint16_t>(n));
    // The fit comes after the level change because it reads the dimensions from the record.
    bmc_AjustaItem(it, m);
    mueve_ventana(it);
    // While the dialog is not active only the record and the window change, with no drawing.
    if (qdlog != NULL && dlg_EsDlogActivo(qdlog)) dlg_RedibujaItem(qdlog, it);
}

void bmc_LiberaImagenItem(qitem it)
{
    ASERTO(it != NULL);
    if (it == NULL) return;
    mmn_t *m = reinterpret_cast<mmn_t *>(it->text);
    if (m != NULL) bmc_LiberaMMN(m);
    // Clearing the pointer makes a second call do nothing.
    it->text = NULL;
}

int16_t h_ClicImagen(qdlog qdlog, qitem it, qevt e)
{
    mmn_t *m = bmc_ImagenDeItem(it);
    // The answer is 1 too for events that are not passed on.
    if (m == NULL || e == NULL || m->func == NULL) return 1;
    if (e->tipo != _EVT_MOUSE && e->tipo != _EVT_KEYB) return 1;
    return m->func(qdlog, it, e);
}

/* ---------------------------------------------------------------- drawing */

static void dibuja_imagen(qitem it)
{
    const mmn_t *m = bmc_ImagenDeItem(it);
    if (m == NULL || m->hbmp == NULL) return;
    bmc_Dibuja(m, static_cast<int16_t>(it->ritem.left + 1), static_cast<int16_t>(it->ritem.top + 1));
}

void h_DibujaImagenSinMarco(qdlog, qitem it) { dibuja_imagen(it); }

void h_DibujaImagenMarco(qdlog, qitem it)
{
    dibuja_imagen(it);
    if (it != NULL) dlg_DibujaRect(&it->ritem);
}

void bmc_DibujaImagenBoton(qdlog, qitem it)
{
    dibuja_imagen(it);
    if (it != NULL) dlg_DibujaMarco3D(&it->ritem);
}

/* ---------------------------------------------------------------- ready-made images */

static int16_t clic_ampliable(qdlog qdlog, qitem it, qevt e)
{
    mmn_t *m = bmc_ImagenDeItem(it);
    if (m == NULL || e == NULL || e->boton != '1') return 1;
    // Inclusive edges: a full-screen width of 1920 gives right = 1919. The caption height is added
    // to the vertical room.
    rect16_t r = {0, 0, static_cast<int16_t>(plat_metrica_sistema(PLAT_SM_CXFULLSCREEN) - 1),
                  static_cast<int16_t>(plat_metrica_sistema(PLAT_SM_CYFULLSCREEN) +
                                       plat_metrica_sistema(PLAT_SM_CYCAPTION) - 1)};
    uint16_t nivel = bmc_NivelMaximo(m->fichero, &r);
    if (nivel != m->nivel) di_DlogImagen(" ", m->fichero, static_cast<int16_t>(nivel));
    (void)qdlog;
    return 1;
}

void bmc_ImagenAmpliable(qdlog qdlog, qitem it, const char *szFichMMN)
{
    ASERTO_PUNTERO(qdlog);
    ASERTO_PUNTERO(it);
    ASERTO_PUNTERO(szFichMMN);
    if (qdlog == NULL || it == NULL || szFichMMN == NULL) return;
    bmc_BotonImagen3D(qdlog, it, szFichMMN, clic_ampliable);
}

void ubmp_ImagenItem(qdlog qdlog, qitem it, const char *fichBmp, int16_t n)
{
    ASERTO_PUNTERO(fichBmp);
    if (fichBmp == NULL || it == NULL) return;
    h_BotonImagen(qdlog, it, fichBmp, NULL, 1);
    // Loading already leaves level 0, and bmc_ImagenItem asserts that there is an image, so a
    // failed load must not reach it.
    if (n != 0 && bmc_ImagenDeItem(it) != NULL) bmc_ImagenItem(qdlog, it, n);
}

void h_ImagenLogo(qdlog qdlog, qitem it)
{
    if (it == NULL) return;
    dlg_HabilitaItem(it, FALSO);
    ubmp_ImagenItem(qdlog, it, BMC_LOGO, d_NCOLORES() < 3 ? 1 : 0);
}

void bmc_ItemImagenMMN(qdlog qdlog, qitem it, const char *szFichMMN)
{
    ASERTO_PUNTERO(szFichMMN);
    if (it == NULL || szFichMMN == NULL) return;
    h_BotonImagen(qdlog, it, szFichMMN, NULL, 0);
    dlg_HabilitaItem(it, FALSO);
}
