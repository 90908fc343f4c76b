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

void viga_por(planta_uni_t *pl, double ancho, const std::vector<apoyo_t *> &ext)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VPLANA;
    s.ancho = ancho;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    const uint16_t n = (uint16_t)(ext.size() - 1);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(n * sizeof(trozo_viga_t *));
    for (uint16_t k = 0; k < n; k++) {
        t[k] = trv_crea(ext[k], ext[k + 1], NULL, 0, NULL, 0, vi);
        ap_anade_trozo(t[k], t[k]->apOrg);
        ap_anade_trozo(t[k], t[k]->apExt);
        l_insertar_cola(t[k], pl->sinPanyo);
    }
    vi_asigna_trozos_viga(t, n, vi);
    l_insertar_cola(vi, pl->vigas);
}

const int LADO = 40;
const double PASO = 6.0;

planta_uni_t *construye(obra_t *obra)
{
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, obra);
    // The job's column lines, then the floor's records of them with their
    // outlines from their sections, as the floor program reads a group.
    for (int j = 0; j < LADO; j++)
        for (int i = 0; i < LADO; i++) {
            const uint16_t punto = prueba_anyade_punto(obra->puntos, i * PASO, j * PASO);
            pilar_t c;
            obra_pilar_defecto(obra, &c);
            obra_inserta_pilar(obra, &c, punto);
            obra_libera_pilar(&c, NULL);
        }
    std::vector<bigpilar_t *> pilares;
    for (int k = 0; k < LADO * LADO; k++) {
        bigpilar_t *bp = bp_crea(NULL, (uint16_t)(k + 1), 1);
        double dx = 0.0, dy = 0.0;
        bp_dimensiones(bp, &dx, &dy);
        bp_asigna_poligono(vik_rectangulo_pantalla(bp, dx / 2, dx / 2, dy / 2, dy / 2, bp_angulo(bp)), bp);
        l_insertar_cola(bp, pl->pilares);
        pilares.push_back(bp);
    }
    std::vector<apoyo_t *> apoyos;
    auto pilar = [&](int i, int j) {
        bigpilar_t *bp = pilares[(size_t)(j * LADO + i)];
        apoyo_t *ap = ap_crea(APO_PILAR, p_crea(bp->centro.x, bp->centro.y), bp);
        apoyos.push_back(ap);
        return ap;
    };
    std::vector<std::vector<apoyo_t *>> tercios((size_t)(LADO * LADO));
    for (int dir = 0; dir < 2; dir++)
        for (int j = 0; j < LADO; j++)
            for (int i = 0; i + 1 < LADO; i++) {
                const int x0 = dir == 0 ? i : j, y0 = dir == 0 ? j : i;
                const int x1 = dir == 0 ? i + 1 : j, y1 = dir == 0 ? j : i + 1;
                std::vector<apoyo_t *> ext{pilar(x0, y0)};
                for (int k = 1; k <= 2; k++) {
                    apoyo_t *s = ap_crea(
                        APO_VIGA, p_crea(PASO * (x0 + (x1 - x0) * k / 3.0), PASO * (y0 + (y1 - y0) * k / 3.0)), NULL);
                    ext.push_back(s);
                    apoyos.push_back(s);
                    if (dir == 0) tercios[(size_t)(y0 * LADO + x0)].push_back(s);
                }
                ext.push_back(pilar(x1, y1));
                viga_por(pl, 0.30, ext);
            }
    for (int j = 0; j + 1 < LADO; j++)
        for (int i = 0; i + 1 < LADO; i++)
            for (int k = 0; k < 2; k++)
                viga_por(pl, 0.25,
                         {tercios[(size_t)(j * LADO + i)][(size_t)k], tercios[(size_t)((j + 1) * LADO + i)][(size_t)k]});
    enc_abre_indice(pl->vigas);
    for (apoyo_t *ap : apoyos) enc_calcula_encuentro(ap, NULL, 2, pl->vigas, 0, pl);
    enc_cierra_indice();
    return pl;
}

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
