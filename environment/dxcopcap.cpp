// dxcopcap.cpp - the snap options dialog.
#define MODULO_FUENTE "dxcopcap (ENTORNO)"
#include "dxcopcap.h"

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dxccapt.h"
#include "dxcfich.h"
#include "entestad.h"
#include "raton.h"
#include "recurgen.h"
#include "sonido.h"
#include "utildlg.h"
#include "veassert.h"

// Runs the snap options dialog and applies its result. dxc_opciones_captura decides whether there
// is anything to choose, prepares the items and runs the dialog; func_item stores the kind pressed
// and ends the loop with 1, while a result of 0 switches the snaps off.
static int16_t func_item(qdlog, qitem it, qevt)
{
    if (it->id >= 1 && it->id <= 6) {
        dxc_pon_tipo_captura(it->id);
        dlg_TerminaDlog(1);
    }
    return 1;
}

void dxc_opciones_captura(void)
{
    const BOOL hay_dibujos = dxc_num_ficheros() > 0;
    const BOOL aplicacion = dxc_hay_capturas() && !hay_dibujos;
    if (!hay_dibujos && !aplicacion) {
        sonido_pitido(SONIDO_INFORMACION);
        ente_capturas_off();
        return;
    }
    // Saved here because the restriction forced below serves the dialog and has to go back
    // afterwards.
    const BOOL restriccion = dxc_restriccion();
    if (aplicacion)
        dxc_pon_restriccion(CIERTO);
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DXC_DIALOGO_CAPTURAS, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(q != NULL, "(dlgcapturas) != NULL");
    if (q != NULL) {
        for (qitem it = q->primerItem; it != NULL; it = it->siguiente) {
            dlg_SetFuncItem(it, func_item);
            if (it->id >= 2 && it->id <= 6)
                dlg_HabilitaItem(it, dxc_restriccion() ? FALSO : CIERTO);
        }
        dlg_IgualaAnchoBotones(q, 0, 6);
        int16_t w, h, at;
        dlg_TamanyoDlog(q, &w, &h, &at, CIERTO);
        dlg_DimensionaDlog(q, NULL, w, h, at);
        int16_t x = 0, y = 0;
        rat_Posicion(&x, &y);
        dlg_ColocaDlogEnZona(q, x);
        if (dlg_EjecutaDlogSinCentrar(q) == 0)
            ente_capturas_off();
        dlg_LiberaDlog(q);
    }
    // With the set still empty, the saved restriction returns and the kind goes back to 1,
    // whatever item was pressed.
    if (aplicacion && dxc_num_ficheros() == 0) {
        dxc_pon_restriccion(restriccion);
        dxc_pon_tipo_captura(1);
        dxc_boton_capturas(FALSO);   // the kind-chosen flag cleared
    }
}
