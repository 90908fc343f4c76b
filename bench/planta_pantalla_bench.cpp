// The whole floor drawn in plan on a headless 1024 x 768 screen: a floor of
// 40 x 40 columns on a 6 m grid, 3,120 main beams between them over two beam
// supports each and 3,042 secondary beams across the cells, every end
// outlined by the encounters at its supports.  Times the drawing of the
// whole floor in view, then with a hundredth of it in view (culling), five
// runs each, the best printed beside the mean, and the pixels the whole
// floor inks (none would mean nothing was drawn).
#include <chrono>
#include <cstdio>
#include <vector>

#include "apoyo.h"
#include "atrib.h"
#include "banco_planta.h"
#include "banco_rejilla_pantalla.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "bucledlg.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "dlgevt.h"
#include "dxcolor.h"
#include "encuentr.h"
#include "escalas.h"
#include "fuentes.h"
#include "lsx.h"
#include "mmzoom.h"
#include "opgendib.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "planta.h"
#include "poligon.h"
#include "obrapil.h"
#include "primitiv.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "trozovig.h"
#include "velkspy.h"
#include "viga.h"
#include "vikpilar.h"
#include "zonas.h"

namespace {

const int LADO = 40;
const double PASO = BANCO_PASO_REJILLA;

planta_uni_t *construye(obra_t *obra) { return banco_planta_rejilla(obra, LADO); }

void ventana(double x0, double y0, double x1, double y1)
{
    punto_t o = {x0, y0}, e = {x1, y1};
    esc_CambiaVentanaPantalla(&o, &e);
}

banco_tiempos_t dibuja(planta_uni_t *pl, int veces)
{
    return banco_mide(veces, [pl] { dp_dibuja_planta(NULL, pl, PANTALLA); });
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"PLANOS"});
    planta_uni_t *pl = construye(&vdefObra);

    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    plat_hwnd_t v = bucle_GetVentanaPrincipal();
    dp_reinicia();
    opgen_reinicia();
    mm_pon_vista_ampliada(0);

    const int VECES = 5;
    const double ancho = (LADO - 1) * PASO;
    ventana(-1.0, -1.0, ancho + 1.0, ancho + 1.0);
    const banco_tiempos_t todo = dibuja(pl, VECES);
    // an odd number of drawings leaves the floor on the screen: its ink
    long tinta = 0;
    if (plat_imagen_t *img = plat_ventana_imagen(v)) {
        for (int k = 0; k < img->ancho * img->alto; k++) tinta += img->pixeles[k] != img->pixeles[0];
        plat_imagen_libera(img);
    }
    // a hundredth of the floor: a tenth of each side, in the middle
    ventana(ancho * 0.45, ancho * 0.45, ancho * 0.55, ancho * 0.55);
    const banco_tiempos_t parte = dibuja(pl, VECES);

    printf("floor: %d columns, %d beams; %ld pixels inked\n", l_longitud(pl->pilares), l_longitud(pl->vigas), tinta);
    printf("  whole floor in view        best %8.2f ms  mean %8.2f ms\n", todo.mejor, todo.suma / VECES);
    printf("  a hundredth of it in view  best %8.2f ms  mean %8.2f ms  (%.2f of the whole)\n", parte.mejor,
           parte.suma / VECES, parte.mejor / todo.mejor);

    dv_libera_limites();
    dp_reinicia();
    pl_borra(pl);
    pantalla_planta_cierra(&pantalla);
    return tinta > 0 ? 0 : 1;
}
