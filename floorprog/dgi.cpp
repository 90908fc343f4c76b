// dgi.cpp - the start notices dialog and the text cell drawers (dgi.h).
#define MODULO_FUENTE "dgi (UNIDIR)"

#include "dgi.h"

#include "atrib.h"
#include "bucledlg.h"
#include "primitiv.h"
#include "recurgen.h"
#include "scrtext.h"
#include "utilbmp.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkconf.h"
#include "zonas.h"

#define DGI_AVISOS_T01 "\\USR\\VELK\\CONFIG\\AVISOALV.T01"
#define DGI_AVISOS_T04 "\\USR\\VELK\\CONFIG\\AVISOALV.T04"

/* ---------------------------------------------------------------- the notices */

const char *dgi_fichero_avisos(int32_t idioma) { return idioma == 4 ? DGI_AVISOS_T04 : DGI_AVISOS_T01; }

// Gives the first of two consecutive images: class 0 uses 0 and 1, and any other class 2 and 3,
// left and right.
int16_t dgi_imagen(int16_t clase) { return clase != 0 ? 2 : 0; }

// The notices text takes 75, 85 or 95 % of the screen's height by size
// class; what lies below it moves with its bottom edge.
static void ajusta_alto(qdlog dlg, qitem texto, int16_t clase)
{
    static const int16_t porcentaje[3] = {75, 85, 95};
    // The class indexes porcentaje, so values outside 0 to 2 must stop here, as must a screen
    // without height.
    if (clase < 0 || clase > 2 || d_YSIZE() <= 0) return;
    // The height of the dialog outside the text. Subtracting it makes the whole dialog fill the
    // percentage: on a 600-pixel screen at class 0 the target is 450, so a 400-high dialog with a
    // 250-high text gets a 300-high text and delta 50.
    const int32_t fuera = (dlg->rect.bottom - dlg->rect.top) - (texto->ritem.bottom - texto->ritem.top);
    int32_t alto = (int32_t)d_YSIZE() * porcentaje[clase] / 100 - fuera;
    if (alto <= texto->ritem.bottom - texto->ritem.top) return;   // never smaller than laid out
    const int16_t delta = (int16_t)(alto - (texto->ritem.bottom - texto->ritem.top));
    // The old bottom edge is saved and the text itself is resized after the loop, so every item is
    // compared with the original layout. With an edge of 260 and delta 50, a button at 270 to 290
    // moves to 320 to 340, while a frame from 5 to 265 stretches to 315.
    const int16_t borde = texto->ritem.bottom;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) {
        if (it == texto) continue;
        if (it->ritem.top >= borde) {
            it->ritem.top = (int16_t)(it->ritem.top + delta);
            it->ritem.bottom = (int16_t)(it->ritem.bottom + delta);
            dlg_MueveVentanaItem(it);
        } else if (it->ritem.bottom >= borde) {   // a frame around the text
            it->ritem.bottom = (int16_t)(it->ritem.bottom + delta);
            dlg_MueveVentanaItem(it);
        }
    }
    texto->ritem.bottom = (int16_t)(texto->ritem.bottom + delta);
    dlg_MueveVentanaItem(texto);
    dlg->rect.bottom = (int16_t)(dlg->rect.bottom + delta);
}

// The caller owns the dialog returned. NULL means the resource could not be read or lacks one of
// the five items used.
qdlog dgi_crea_dialogo(void)
{
    qdlog dlg = res_LeeDialogo(DGI_RECURSOS, DGI_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    const int16_t clase = d_TAMPANT();
    const int16_t imagen = dgi_imagen(clase);
    qitem texto = dlg_GetItem(dlg, 0), izq = dlg_GetItem(dlg, 1), der = dlg_GetItem(dlg, 2);
    qitem boton = dlg_GetItem(dlg, 3), marco = dlg_GetItem(dlg, 9);
    if (texto == NULL || izq == NULL || der == NULL || boton == NULL || marco == NULL) {
        ERROR_INTERNO();   // a resource of another layout
        dlg_LiberaDlog(dlg);
        return NULL;
    }
    // Resizing comes before the alignment calls at the end, which take the text item as their
    // reference.
    ajusta_alto(dlg, texto, clase);
    st_LeeFichero(dlg, texto, dgi_fichero_avisos(Internacional.idioma), DGI_FICHERO_AVISOS);
    dlg_HabilitaItem(izq, FALSO);
    h_BotonImagen(dlg, izq, DGI_IMAGENES, NULL, 0);
    // An image is selected only when the button actually has images attached.
    if (bmc_ImagenDeItem(izq) != NULL) bmc_ImagenItem(dlg, izq, imagen);
    dlg_HabilitaItem(der, FALSO);
    h_BotonImagen(dlg, der, DGI_IMAGENES, NULL, 0);
    if (bmc_ImagenDeItem(der) != NULL) bmc_ImagenItem(dlg, der, (int16_t)(imagen + 1));
    dlg_EnmarcaItems(dlg, marco, 0, 2);
    dlg_AlineaItem(dlg, izq, texto, 8, CIERTO);
    dlg_AlineaItem(dlg, der, texto, -8, FALSO);
    dlg_CentraItemSobre(dlg, boton, texto);
    return dlg;
}

// Returns the dialog's result, or 0 when it could not be built.
int16_t dgi_muestra_avisos(void)
{
    qdlog dlg = dgi_crea_dialogo();
    if (dlg == NULL) return 0;
    const int16_t r = dlg_EjecutaDlog(dlg);
    dlg_LiberaDlog(dlg);
    return r;
}

/* ---------------------------------------------------------------- text cells */

int16_t dlgtxt_color_texto(qitem item)
{
    if (d_NCOLORES() <= 2) return 7;
    return item != NULL ? item->color : 7;
}

// The cell shrunk by half a character on every side.
static rect16_t interior(const dlgtxt_celda_t *c)
{
    rect16_t r = c->rect;
    const int16_t dx = (int16_t)(d_FONTX() / 2), dy = (int16_t)(d_FONTY() / 2);
    r.left = (int16_t)(r.left + dx);
    r.right = (int16_t)(r.right - dx);
    r.top = (int16_t)(r.top + dy);
    r.bottom = (int16_t)(r.bottom - dy);
    return r;
}

static void texto_celda(const rect16_t &r, const dlgtxt_celda_t *c)
{
    if (c->texto == NULL) return;
    int16_t x1 = 0, x2 = 0;
    // Text starts one full character inside the shrunk cell: at x = 12 when its left edge is 4 and
    // the font is 8 wide. The extents returned in x1 and x2 are not needed.
    d_TextoAlineado((int16_t)(r.left + d_FONTX()), r.top, c->formato, c->texto, &x1, &x2);
}

void dlgtxt_dibuja_celda(qitem item, const dlgtxt_celda_t *celda)
{
    ASERTO_PUNTERO(celda);
    if (celda == NULL) return;
    // The text state is saved and restored around the drawing, so the colour set here does not
    // leak to the caller. The NULL check comes first to keep the pair balanced.
    tguardar();
    tcolor(dlgtxt_color_texto(item));
    texto_celda(interior(celda), celda);
    treponer();
}

void dlgtxt_dibuja_celda_marco(qitem item, const dlgtxt_celda_t *celda)
{
    ASERTO_PUNTERO(celda);
    if (celda == NULL) return;
    // Takes the item's colour directly, without the two-colour rule of dlgtxt_color_texto, so
    // frame and text match.
    const int16_t color = item != NULL ? item->color : 7;
    const rect16_t r = interior(celda);
    gguardar();
    tguardar();
    gcolor(color);
    tcolor(color);
    d_Rectangulo(r.left, r.top, r.right, r.bottom);
    // The two lines form a shadow one pixel outside the frame, starting two pixels in. For a frame
    // of 4, 8, 96, 32 they run down x = 97 from 10 and along y = 33 from 6, meeting at (97, 33).
    d_linea((int16_t)(r.right + 1), (int16_t)(r.top + 2), (int16_t)(r.right + 1), (int16_t)(r.bottom + 1));
    d_linea((int16_t)(r.left + 2), (int16_t)(r.bottom + 1), (int16_t)(r.right + 1), (int16_t)(r.bottom + 1));
    texto_celda(r, celda);
    // Restored in the reverse order of saving.
    treponer();
    greponer();
}
