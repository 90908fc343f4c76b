// The base plate of a steel column designed from TRABEX: in the calculated
// example job every storey of P2 is the simple member of the HEB series'
// smallest profile and its plate data ask for a plate.  One recorded
// session runs the floor program's re-reinforcement option, which designs
// every column, and closes the program saving the job.  The job read back
// holds for P2 a plate whose sizes are worked here from the job's forces
// (every one 0 in the result files: no moment, no tension, no shear), the
// configuration's lists and the installed steels; the session ends with
// exit code 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "acerolam.h"
#include "array.h"
#include "bibperf.h"
#include "configpl.h"
#include "cotas.h"
#include "datancl.h"
#include "datmater.h"
#include "fobra.h"
#include "obra.h"
#include "obramat.h"
#include "piezas.h"
#include "placabas.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_miembro.h"
#include "prueba_sesion.h"
#include "resancl.h"
#include "serperf.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const double X_P2 = 5.5, Y_FILA_1 = 0.0;

// The example job with every storey of the column at (x, y) on profile 0 of
// the series named `serie`, its start asking for a default plate, made
// calculated; the column's index, or -1.
int calcula_con_pilar_de_acero(const char *serie)
{
    if (!prueba_lee_obra(EJEMPLO)) return -1;
    if (vdefObra.datosRes.series_perfiles == NULL || arr_GetNumElementos(vdefObra.datosRes.series_perfiles) == 0)
        bibperf_series_obra(&vdefObra.datosRes.series_perfiles, NULL, NULL, NULL);
    array_t *series = vdefObra.datosRes.series_perfiles;
    int indice_serie = -1, pilar = -1;
    for (uint32_t s = 0; series != NULL && s < arr_GetNumElementos(series); s++)
        if (std::string(((const serie_t *)arr_GetPuntero(series, s))->nombre) == serie) indice_serie = (int)s;
    for (uint16_t i = 0; i < vdefObra.numPilares && pilar < 0; i++) {
        double px = 0, py = 0;
        cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &px, &py);
        if (std::fabs(px - X_P2) < 1e-6 && std::fabs(py - Y_FILA_1) < 1e-6) pilar = i;
    }
    if (indice_serie < 0 || pilar < 0) {
        obra_libera(&vdefObra);
        return -1;
    }
    pilar_t &p = vdefObra.pilar[pilar];
    for (uint16_t k = 0; k < p.numPlantas; k++) {
        descpiez_libera(p.planta[k].pieza, series);
        p.planta[k].pieza = prueba_pieza_acero(series, (uint16_t)indice_serie, 0);
    }
    datancl_libera(p.dat_placa_anclaje);
    p.dat_placa_anclaje = datancl_crea(datancl_crea_placa_por_defecto(), FALSO, 0., 0.);
    prueba_calcula_obra_abierta([](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; });
    obra_libera(&vdefObra);
    return pilar;
}

class TrabexPlacaCalculada : public UnidadEjemplo {
protected:
    ResultadoSesion corre(const GuionSesion &g)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_PROGRAMA, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES}, "headless");
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
};

TEST_F(TrabexPlacaCalculada, ElPilarDeAceroSeDimensionaConSuPlaca)
{
    ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO));
    const int pilar = calcula_con_pilar_de_acero("HEB");
    ASSERT_GE(pilar, 0) << "no HEB series in the current library, or no P2";
    GuionSesion g;
    g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
    ResultadoSesion r = corre(g);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");

    ASSERT_TRUE(prueba_lee_obra(EJEMPLO));
    const pilar_t &p = vdefObra.pilar[pilar];
    ASSERT_NE(p.result, nullptr);
    ASSERT_TRUE(datancl_calcular_placa(p.dat_placa_anclaje));
    const resancl_t *res = p.result->res_placa_anclaje;
    ASSERT_NE(res, nullptr);
    EXPECT_EQ(res->error_dim, 0);
    EXPECT_EQ(res->error_comprobacion, 0);
    ASSERT_NE(res->placa, nullptr);
    const resplaca_t *pl = res->placa;
    const placa_t *datos = p.dat_placa_anclaje->placa;

    // By hand.  With every force 0 no check fails, so the plate is the
    // loop's first design that meets the sizes and rules:
    //  - the smallest bolt of the bolt steel, d; the first side of the list
    //    above (2 (2 d) + k_s d) 1.1 and, for the non-strength chain, above
    //    the profile envelope + 0.04 m (the series' smallest HEB, 0.10 m);
    //  - the thinnest plate of the steel's series with 20 t >= that side
    //    (the width-to-thickness limit without stiffeners) and 50 t >= it;
    //  - two bolts (no moment asks for more), 2 d rounded up to whole cm
    //    from the edges, and the first anchorage length, 0.30 m.
    const double d = acerolam_diametro_nominal_perno_anclaje_mm(datos->indice_acero_pernos, 0) * 0.001;
    const double ks = (vdefObra.normaAceroLam == 1 || vdefObra.normaAceroLam == 5) ? 3.5 : 3.0;
    const double minimo = std::fmax((2. * (2. * d) + ks * d) * 1.1, 0.10 + 0.04 + 0.00001);
    double lado = 0.;
    for (double v = 0.10; v < 0.705 && lado == 0.; v += 0.05)
        if (v > minimo) lado = std::round(v * 100.) / 100.;
    EXPECT_NEAR(pl->ancho_x, lado, 1e-9);
    EXPECT_NEAR(pl->ancho_y, lado, 1e-9);
    const array_t *espesores = acerolam_serie_espesores(datos->indice_acero_placa);
    double t = 0.;
    for (uint32_t i = 0; i < arr_GetNumElementos(espesores) && t == 0.; i++)
        if (20. * arr_GetDouble(espesores, i) >= lado - 1e-9) t = arr_GetDouble(espesores, i);
    EXPECT_NEAR(pl->espesor, t, 1e-9);
    EXPECT_EQ(pl->num_rig_paralelos_x, 0);
    EXPECT_EQ(pl->num_rig_paralelos_y, 0);
    EXPECT_EQ(pl->indice_diametro_pernos, 0);
    EXPECT_NEAR(pl->longitud_anclaje, 0.30, 1e-9);
    ASSERT_NE(pl->coord_pernos, nullptr);
    ASSERT_EQ(arr_GetNumElementos(pl->coord_pernos), 2u);
    const double borde = std::ceil(2. * d * 100. - 1e-9) / 100.;
    for (uint32_t i = 0; i < 2; i++) {
        double x, y;
        arr_GetPunto2D(pl->coord_pernos, i, &x, &y);
        // on a side line, centred on the other axis
        EXPECT_NEAR(std::fmax(std::fabs(x), std::fabs(y)), lado / 2. - borde, 1e-9) << i;
        EXPECT_NEAR(std::fmin(std::fabs(x), std::fabs(y)), 0., 1e-9) << i;
    }
}

}  // namespace
