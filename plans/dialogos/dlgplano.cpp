// dlgplano.cpp - a plot file drawn into a dialog item (see dlgplano.h).
#define MODULO_FUENTE "dlgplano (ENTORNO)"
#include "dlgplano.h"

#include "bucledlg.h"
#include "dlgrect.h"
#include "escalas.h"
#include "herrplan.h"
#include "velkdir.h"
#include "vplan.h"
#include "vplpanta.h"

namespace {

// The e0 scale on the pixel rectangle and the world window; the channel
// opened after it, the file drawn, everything put back.
void dibuja(qdlog q, const char *fichero, const rect16_t &r, double x0, double y0, double x1, double y1, int16_t margen)
{
    // The e0 scales are global and the rest of the program draws with them, so the whole state and
    // the output are kept for the end.
    rect_metros_t ventana, anterior;
    rect_pixels_t pixels;
    double aspecto = 0, escala = 0;
    e0_GetEstado(&ventana, &pixels, &anterior, &aspecto, &escala);
    const int16_t salida = e0_Salida();
    // The bottom row is given first so that it pairs with y0: metres grow upwards, pixel rows
    // downwards.
    e0_VentanaPixels(r.left, r.bottom, r.right, r.top, 0);
    e0_VentanaMetros(x0, y0, x1, y1, margen);
    e0_SetSalida(NULL, e0_USERITEM);
    vplan_salida_t *s = vplpanta_abre(1);
    herr_DibujaPlano(q->hdlg, s, fichero, 1, 0, 0, 1, 0, 1, 0, NULL);
    // The channel is closed while its own scales are still set; only then are the old ones put
    // back.
    vplan_cierra_salida(s);
    e0_SetEstado(&ventana, &pixels, &anterior, &aspecto, &escala);
    e0_SetSalida(NULL, salida);
    dlg_RestauraClip();
}

}   // namespace

int16_t dlgplano_dibuja_en_item(qdlog dialogo, int16_t idItem, const char *fichero)
{
    qitem it = dialogo != NULL ? dlg_GetItem(dialogo, idItem) : NULL;
    if (it == NULL) return 0;
    rect16_t r;
    dlg_AmpliaRect(&r, &it->ritem, -3, -3);
    if (fichero == NULL || *fichero == '\0') {
        dlg_RellenaRect(&r, 0);
        return 1;
    }
    double x0, y0, x1, y1;
    // The extents are asked for only when the file exists, and x0 to y1 are used only after that
    // call succeeds.
    if (!vdir_existe_fichero(fichero) || !herr_LimitesPlano(fichero, &x0, &y0, &x1, &y1)) {
        dlg_RellenaRect(&r, 0);
        return 0;
    }
    dibuja(dialogo, fichero, r, x0, y0, x1, y1, 1);
    return 1;
}

int16_t dlgplano_muestra_ventana(qdlog dialogo, int16_t idItem, const char *fichero, double x0, double y0,
                                 double x1, double y1, int16_t crece)
{
    qitem it = dialogo != NULL ? dlg_GetItem(dialogo, idItem) : NULL;
    if (it == NULL) return 0;
    rect16_t r;
    dlg_AmpliaRect(&r, &it->ritem, crece, crece);
    // Written as !(x1 > x0) so that a NaN is refused along with an empty or reversed window. The
    // extents are not needed here: the call only tells whether the file can be drawn.
    if (fichero == NULL || !vdir_existe_fichero(fichero) || !(x1 > x0) || !(y1 > y0) ||
        !herr_LimitesPlano(fichero, NULL, NULL, NULL, NULL)) {
        dlg_RellenaRect(&r, 0);
        return 0;
    }
    // Margin 0, so the caller's window is used as given.
    dibuja(dialogo, fichero, r, x0, y0, x1, y1, 0);
    return 1;
}
