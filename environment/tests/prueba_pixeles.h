// prueba_pixeles.h - the pixels of a running dialog, for the environment's tests.
//
// VistaDialogo takes a picture of the dialog's window after its pending
// messages (painting included) are processed and reads it in the dialog's
// client coordinates, as item rectangles are kept.
#pragma once

#include "bucledlg.h"
#include "dialogos.h"
#include "plat_dibujo.h"
#include "plat_entrada.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"

struct VistaDialogo {
    plat_imagen_t *img = nullptr;
    int dx = 0, dy = 0;   // the client origin inside the window's picture
    explicit VistaDialogo(qdlog q)
    {
        dlg_ProcesaMensajes(q);
        plat_punto_t o = {0, 0};
        plat_ventana_cliente_a_pantalla(q->hdlg, &o);
        plat_rect_t rv;
        plat_ventana_rect(q->hdlg, &rv);
        dx = o.x - rv.izq;
        dy = o.y - rv.arr;
        img = plat_ventana_imagen(q->hdlg);
    }
    ~VistaDialogo() { plat_imagen_libera(img); }
    VistaDialogo(const VistaDialogo &) = delete;
    VistaDialogo &operator=(const VistaDialogo &) = delete;
    plat_color_t en(int x, int y) const { return plat_imagen_color(img, x + dx, y + dy); }
    // Pixels of colour c inside r (right and bottom excluded).
    int cuenta(const rect16_t &r, plat_color_t c) const
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++) n += en(x, y) == c;
        return n;
    }
};

// Clicks the middle of an item of a running dialog with the first button (0).
inline void clic_en_item(qdlog q, qitem it)
{
    plat_punto_t o = {(it->ritem.left + it->ritem.right) / 2, (it->ritem.top + it->ritem.bottom) / 2};
    plat_ventana_cliente_a_pantalla(q->hdlg, &o);
    plat_entrada_clic(o.x, o.y, 0);
}
