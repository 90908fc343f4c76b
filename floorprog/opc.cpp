// opc.cpp - the floor's pending panels regenerated (opc.h).
#include "opc.h"

#include "cursores.h"
#include "dibplant.h"
#include "listas.h"
#include "mensajes.h"
#include "opciones.h"
#include "panyo.h"
#include "parehpa.h"
#include "planta.h"
#include "zonas.h"

#define TEXTO_REGENERANDO "#1367#"

void opc_regenera_panyos_pendientes(planta_uni_t *pl, BOOL redibujar)
{
    lista_t *pendientes = pl != NULL ? pl_panyosPorRehacer(pl) : NULL;
    if (pendientes == NULL || l_vacia(pendientes)) return;
    cur_Espera();
    met_info2(TEXTO_REGENERANDO, "");
    parehpa_rehacer_panyos(pendientes, pl, 1, redibujar ? 1 : 0);
    met_fin_mensaje();
    if (redibujar && d_XSIZE() > 0)
        for (nodo_lista_t *n = l_primero(pendientes); n != NULL; n = l_siguiente(n, pendientes))
            dp_dibuja_panyo((panyo_t *)l_dato(n));
    pl_vacia_panyosPorRehacer(pl);
    cur_Restaura();
}
