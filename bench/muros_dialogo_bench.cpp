// The wall reinforcement dialog at size: a wall of 20 floor pieces, each a
// 5 x 3 m piece of 500 check points (20 x 25) whose forces vary over it,
// checked under 30 combinations of 8 solver hypotheses, opened on a screen
// without window.  The aims, optimised: the opening (every piece checked)
// under 2 s; one spacing edit with its check and the redisplay under 150 ms.
// Measured on the shared machine under load: 991 ms and 85 ms.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "armado2d.h"
#include "banco_materiales_muros.h"
#include "banco_unidad.h"
#include "bucledlg.h"
#include "control.h"
#include "convers.h"
#include "datcalc.h"
#include "dgarmur.h"
#include "esftrian.h"
#include "obcmbtab.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "tabrec.h"
#include "velkconf.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Each piece gets a 20 x 25 grid over its 5 x 3 m, so points stand 5/19 = 0.263 m apart in x and
// 3/24 = 0.125 m in y.
const int PIEZAS = 20, NX = 20, NY = 25;
const uint16_t H = 8, COMBS = 30;

int16_t pon(void *, void *, uint16_t, double *, double *) { return 1; }
// Each side gets 0.15 and the result is their sum, 0.30; change the three together.
double espesores(uint16_t, void *, double *izq, double *der)
{
    *izq = *der = 0.15;
    return 0.30;
}
uint16_t hormigon(void *, void *, uint16_t) { return 0; }
// Must agree with the 3.0 m step with which main stacks the pieces.
double altura(void *, void *, uint16_t) { return 3.0; }

reloj::time_point s_inicio;
double s_apertura = 0, s_edicion = 0;
// Runs while dgarmur_edita_armado_muro has its dialog open. Other dialogs pass through untouched;
// for this one it takes the opening time first, so the edit below is not counted in it.
int16_t observa(qdlog d, qevt)
{
    if (d->id != DGARMUR_DIALOGO) return 1;
    s_apertura = ms(s_inicio, reloj::now());
    qitem sep = dlg_GetItem(d, 17);
    const auto a = reloj::now();
    ctl_SetValorUnidades(d, sep, 0.15, 13, 0);
    // Setting the value and calling the item's own handler stand in for a user's edit. The new
    // 0.15 differs from the 0.20 main puts in every face.
    sep->func(d, sep, NULL);
    s_edicion = ms(a, reloj::now());
    // Ends the dialog without a user, so that control comes back to main.
    dlg_TerminaDlog(0);
    return 1;
}

// Four corners, counterclockwise when x0 < x1 and y0 < y1, with the first one not repeated. The
// caller frees the array.
array_t *rectangulo(double x0, double y0, double x1, double y1)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(p, x0, y0);
    arr_AnyadirPunto2D(p, x1, y0);
    arr_AnyadirPunto2D(p, x1, y1);
    arr_AnyadirPunto2D(p, x0, y1);
    return p;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"BRALDEN", "PLANOS"});   // resources, catalogs, fonts
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    Internacional.idioma = 1;
    Internacional.sistema_unidades = 1;   // metric
    conv_carga_textos();
    BancoMaterialesMuros mat;
    // The cast below drops const from literals, so these names must be neither written to nor
    // freed.
    static const char *const NOMBRES[5] = {"8", "10", "12", "16", "20"};   // the popups show them
    for (int i = 0; i < 5; i++) mat.diam[i].nombre = (char *)NOMBRES[i];
    res_AbreRecursos(DGARMUR_CATALOGO, 1);
    res_CierraRecursos();

    // puntos, piezas, hormigones, armados and nombres run in parallel: position p in each
    // describes piece p, so every pass of the loop must add exactly one element to each. contornos
    // holds a single outline, the whole 5 x 60 m wall.
    array_t *puntos = arr_Crear(0, elem_PUNTERO, 0), *piezas = arr_Crear(0, elem_PUNTERO, 0);
    array_t *hormigones = arr_Crear(0, elem_U_SHORT, 0), *armados = arr_Crear(0, elem_PUNTERO, 0);
    array_t *nombres = arr_Crear(0, elem_CADENA, 0), *contornos = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(contornos, rectangulo(0, 0, 5, 3.0 * PIEZAS));
    for (int p = 0; p < PIEZAS; p++) {
        const double y0 = 3.0 * p;
        array_t *ps = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(ps, rectangulo(0, y0, 5, y0 + 3));
        arr_AnyadirPuntero(piezas, ps);
        arr_AnyadirUShort(hormigones, 0);
        array_t *ns = arr_Crear(0, elem_PUNTERO, 0);
        for (int j = 0; j < NY; j++)
            for (int i = 0; i < NX; i++) {
                // 64 values, the 8 of hypothesis h starting at h * 8.
                array_t *e = arr_Crear(0, elem_DOUBLE, 0);
                for (int h = 0; h < H; h++)
                    for (int k = 0; k < 8; k++) {
                        // The values grow with h and along x but not with j. For k = 0 they go
                        // from 8.0 at h = 0, i = 0 to 8 x 1.35 x 1.475 = 15.93 at h = 7, i = 19.
                        const double base = k == 0 ? 8.0 : k == 3 ? 0.8 : k == 6 ? 1.5 : 0.2;
                        arr_AnyadirDouble(e, base * (1.0 + 0.05 * h) * (1.0 + 0.5 * i / NX));
                    }
                // Dividing by NX - 1 and NY - 1 puts the outer points on the piece's edges. The
                // top row of one piece and the bottom row of the next share the same y but are
                // separate nodes.
                nudo_muro *n = esftrian_crea_nudo(0, 0, NULL, e, 5.0 * i / (NX - 1), y0 + 3.0 * j / (NY - 1), 0, 0);
                // Equal shares, 15 / 500 = 0.03 m2, edge points included, so they add up to the
                // piece's area.
                n->area = 15.0 / (NX * NY);
                n->num_triangulos = 6;
                n->compartido_arriba = n->compartido_abajo = n->compartido_derecha = n->compartido_izquierda = CIERTO;
                arr_AnyadirPuntero(ns, n);
            }
        arr_AnyadirPuntero(puntos, ns);
        armado2d_t *a = armado2d_Crea();
        for (cara2d_t *c : {&a->caraIzq, &a->caraDer}) *c = cara2d_t{1, 0.20, 2, 0.20};
        arr_AnyadirPuntero(armados, a);
        char t[32];
        snprintf(t, sizeof t, "Planta %d", p + 1);
        arr_AnyadirCADENA(nombres, t);
    }
    datosCalc_t *dc = datcalc_crea();
    dc->numHipotesisFrontEstaticas = H;
    // One row per combination, H coefficients each. Hypothesis 0 is in every row, joined by c % H:
    // row 10 has 1.35 at 0 and 2, row 8 only at 0.
    std::vector<double> coef((size_t)COMBS * H, 0.0);
    for (int c = 0; c < COMBS; c++)
        for (int h = 0; h < H; h++) coef[(size_t)c * H + h] = (h == c % H || h == 0) ? 1.35 : 0.0;
    // cc keeps a pointer into coef, which must not be resized while the dialog uses it.
    CoefsComb cc{COMBS, coef.data(), H, {0, 0, 0, 0, 0}};
    // Shared by both tables, which take all four entries, and by diamsEstr, which takes the first
    // three. The values stay below the five diameters named above.
    uint16_t lista[4] = {0, 1, 2, 3};
    tab_ent_losas_t entradas[2] = {{{200, 2}, {200, 2}, 0.10, 0.60}, {{150, 3}, {150, 3}, 0.10, 0.60}};
    tabla_armado_t tV{}, tH{};
    tV.clase = tH.clase = TABLA_PANTALLA;
    tV.HoV = 'V';
    tH.HoV = 'H';
    tV.diametros = tab_diametros_t{0, 4, lista};
    tH.diametros = tab_diametros_t{0, 4, lista};
    tV.numEntradas = tH.numEntradas = 2;
    tV.lista.losas = tH.lista.losas = entradas;
    double fraccion = 0.95;

    // The structure borrows everything it points to; main's locals and arrays must outlive the
    // dialog call.
    dgarmur_muro_t m{};
    m.contornosContenedor = contornos;
    m.puntosMuros = piezas;
    m.indicesHormigon = hormigones;
    m.ptosCompEsfContenedor = puntos;
    m.dirX = 1.0;
    m.datosCalc = dc;
    m.coefs = &cc;
    m.diamPilares = m.diamEstribos = &mat.serie;
    m.tablaVertical = &tV;
    m.tablaHorizontal = &tH;
    m.numDiamsEstr = 3;
    m.diamsEstr = lista;
    m.recubrimiento_cm = 3.0;
    m.porcentajeAsimetria = 10.0;
    m.fraccion_area_debe_cumplir_armado2d = &fraccion;
    m.armados = armados;
    m.nombres = nombres;
    m.referencia = "M1";
    m.nombreObra = "\\BANCO";
    m.ponEspesores = pon;
    m.espesores = espesores;
    m.hormigon = hormigon;
    m.altura = altura;

    // Installed before the clock starts. If observa never meets the dialog, both printed times
    // stay at 0.
    dgarmur_pon_observador(observa);
    s_inicio = reloj::now();
    dgarmur_edita_armado_muro(&m);
    dgarmur_pon_observador(NULL);
    std::printf("wall of %d pieces x %d points, %u combinations: opened in %.0f ms (aim 2000 ms); one spacing edit "
                "checked and shown in %.1f ms (aim 150 ms)\n",
                PIEZAS, NX * NY, (unsigned)COMBS, s_apertura, s_edicion);

    arr_DestruirPunteros(armados, [](void *a) { armado2d_Libera((armado2d_t *)a); });
    // Two levels: the outer elements are the arrays of each piece, the inner ones its nodes.
    arr_DestruirPunteros(puntos, [](void *p) { arr_DestruirPunteros((array_t *)p, esftrian_libera_nudo); });
    arr_DestruirPunteros(piezas, [](void *p) { arr_DestruirPunteros((array_t *)p, [](void *q) { arr_Destruir((array_t *)q); }); });
    arr_DestruirPunteros(contornos, [](void *p) { arr_Destruir((array_t *)p); });
    arr_Destruir(hormigones);
    arr_Destruir(nombres);
    datcalc_libera(dc);
    // Resources, texts and screen are released in the reverse of the order they were set up.
    res_ReiniciaModulo();
    conv_libera_textos();
    pantalla_planta_cierra(&pantalla);
    return 0;
}
