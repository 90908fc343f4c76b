// The moment and shear labels of the joists of a large floor: 500 one-way
// panels of 6 x 28 m on a 25 x 20 grid, 40 joists 0.70 m apart each, every
// joist with a moment and two shears; half the panels label joist by joist,
// the other half in eight moment groups of five joists with their marks.
//   - every panel's labels on a headless screen zoomed in so that the labels
//     are drawn (aim under 100 ms), drawn twice so that the screen is left
//     as it was;
//   - every panel's labels as a floor-plan sheet gathers them.
// Fails (exit 1) when a step does not do its work.
// Measured here (optimised): 16 ms a screen drawing of every panel's labels
// (36,000 texts), 4.8 ms for the sheet's texts and 3,250 mark strokes.
#include <chrono>
#include <cstdio>
#include <vector>

#include "banco_panyos.h"
#include "banco_planta.h"
#include "banco_tinta.h"
#include "banco_unidad.h"
#include "defectos.h"
#include "escalas.h"
#include "listas.h"
#include "momento.h"
#include "opgendib.h"
#include "panyo.h"
#include "planta.h"
#include "planunip.h"
#include "pmom.h"
#include "prueba_pantalla_planta.h"
#include "velkmsg.h"
#include "vigueta.h"
#include "vplan.h"
#include "vplpanta.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int COLUMNAS = 25, FILAS = 20, VIGUETAS = 40;
const double ANCHO = 6.0, ENTRE = 0.70, ALTO = VIGUETAS * ENTRE;

// The panel's joists from the top down, as a panel's joists run, each with
// a moment and two shears (internal units); groups of five with_grupos.
void viguetas(panyo_t *pa, double x0, double y0, bool con_grupos)
{
    for (int k = 0; k < VIGUETAS; k++) {
        const double y = y0 + ALTO - ENTRE / 2 - k * ENTRE;
        vigueta_t *vt = vt_crea(p_crea(x0, y), p_crea(x0 + ANCHO, y), 1);
        vt_asigna_momento((int16_t)(1000 + 37 * k), vt);
        vt_asigna_cortantes((int16_t)(500 + k), (int16_t)(520 + k), vt);
        l_insertar_cola(vt, pa_viguetas(pa));
    }
    if (!con_grupos) return;
    const int n = VIGUETAS / 5;
    pa_crea_momentos(pa, (uint16_t)n);
    momento_m_t **m = pa_momentos(pa);
    for (int g = 0; g < n; g++) m[g] = mom_crea((int16_t)(1200 + 40 * g), (int16_t)(5 * g + 5), (int8_t)(g % 3 == 0 ? 0 : 2));
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"PLANOS"});   // the screen's text fonts
    msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    std::vector<panyo_t *> panyos;
    for (int j = 0; j < FILAS; j++)
        for (int i = 0; i < COLUMNAS; i++) {
            const double x0 = i * ANCHO, y0 = j * ALTO;
            panyo_t *pa = banco_panyo_unidir(pl, x0, y0, ANCHO, ALTO, ENTRE);
            viguetas(pa, x0, y0, (i + j) % 2 == 1);
            panyos.push_back(pa);
        }
    def_asigna_ver_momentos(1);
    def_asigna_ver_cortantes(1);
    def_asigna_estilo_etiqueta_1(1);   // the groups' strokes
    int fallos = 0;
    printf("floor: %d one-way panels of %d joists\n", (int)panyos.size(), VIGUETAS);

    // the screen: 40 pixels a metre, the joists 28 pixels apart
    {
        pantalla_planta_t pantalla;
        pantalla_planta_abre(&pantalla, 1280, 1024);
        punto_t o{0, 0}, e{32, 25.6};
        esc_CambiaVentanaPantalla(&o, &e);
        vplpanta_cambia_ventana_pant(vplan_salida_actual(), 1);
        const long antes = banco_tinta();
        std::vector<double> t;
        long tinta = 0;
        for (int vez = 0; vez < 10; vez++) {
            const reloj::time_point a = reloj::now();
            for (panyo_t *pa : panyos) pmom_rotula_panyo(vplan_salida_actual(), pa, CIERTO, NULL, 1);
            t.push_back(ms(a, reloj::now()));
            if (vez % 2 == 0) tinta = banco_tinta();
        }
        if (tinta == antes) {
            printf("  the labels drew nothing on the screen\n");
            fallos++;
        }
        if (banco_tinta() != antes) {
            printf("  the second drawing left labels on the screen\n");
            fallos++;
        }
        double total = 0;
        for (double x : t) total += x;
        printf("  every panel's labels on the screen   %8.2f ms a drawing  (aim 100 ms)\n", total / (double)t.size());
        pantalla_planta_cierra(&pantalla);
    }

    // a floor-plan sheet: the texts and marks gathered panel by panel
    {
        BYTE plumas[256] = {};
        plumas[25] = plumas[26] = 1;
        m_altMomentos = 0.1f, m_altMomentosRed = 0.065f;
        long textos = 0, trazos = 0;
        const reloj::time_point a = reloj::now();
        for (panyo_t *pa : panyos) {
            pmom_rotula_panyo(NULL, pa, FALSO, plumas, 1);
            textos += puTextos != NULL ? l_longitud(puTextos) : 0;
            trazos += puLineas2 != NULL ? l_longitud(puLineas2) / 2 : 0;
            pu_libera_listas();
        }
        const double tPlano = ms(a, reloj::now());
        printf("  %ld texts and %ld mark strokes for the sheet\n", textos, trazos);
        if (textos == 0 || trazos == 0) fallos++;
        printf("  every panel's labels for a sheet     %8.2f ms\n", tPlano);
    }
    msg_selecciona_catalogo(NULL, 1);
    return fallos == 0 ? 0 : 1;
}
