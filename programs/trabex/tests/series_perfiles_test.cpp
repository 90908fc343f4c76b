// The profile series of a job in TRABEX, and the profile library the suite
// installs.
//
// The library of the rolled-steel code 1 (nbe_ea95.prf in \usr\velk\config,
// from data/perfiles) is read by the library reader: its three series, each
// profile's dimensions and the properties computed from them; a job without
// series gets copies of them.
//
// A job whose series array holds two series, built by the series functions
// (a rolled I series of two profiles, one of entered properties, and a
// cold-formed tube series), written and read back through the job's files
// holds every profile as it was; the program opens it, goes into the
// column-entry mode and out, saves it, and opens it again: the series are
// the same bytes each time (headless and on X11).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "bibperf.h"
#include "creaperf.h"
#include "datmater.h"
#include "defperf.h"
#include "obra.h"
#include "serperf.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkio.h"
#include "ventanas_sesion.h"

namespace {

// The array of series in its stored form ("" for none).
std::string bytes_series(const array_t *series)
{
    if (series == NULL) return "";
    const char *ruta = "\\USR\\VELK\\SERIES.BIN";
    FILE *f = lc_fopen(ruta, "wb", "series_perfiles_test", __LINE__);
    serperf_graba_series(series, f);
    lc_fclose(f);
    f = lc_fopen(ruta, "rb", "series_perfiles_test", __LINE__);
    std::string b;
    char c[512];
    size_t n;
    while ((n = fread(c, 1, sizeof c, f)) > 0) b.append(c, n);
    lc_fclose(f);
    return b;
}

// Two series: IPE of an IPE200 (properties computed) and an IPE220 whose
// area and strong-axis inertia are entered, and a cold-formed circular tube
// series of one profile.
array_t *dos_series()
{
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    serie_t *ipe = serperf_crea("IPE", "Doble T", DEFPERF_DOBLETE_LAMINADA);
    array_t *d = NULL, *f = NULL;
    creaperf_crea_doblete_laminada(0.2, 0.0056, 0.1, 0.0085, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &d, &f);
    creaperf_completa_valores_por_defecto(DEFPERF_DOBLETE_LAMINADA, d, f);
    EXPECT_TRUE(serperf_anyade_perfil(ipe, "IPE200", d, f));
    arr_Destruir(d);
    arr_Destruir(f);
    const double A = 0.00334, Iyy = 2.772e-5;
    creaperf_crea_doblete_laminada(0.22, 0.0059, 0.11, 0.0092, &A, &Iyy, NULL, NULL, NULL, NULL, NULL, &d, &f);
    creaperf_completa_valores_por_defecto(DEFPERF_DOBLETE_LAMINADA, d, f);
    EXPECT_TRUE(serperf_anyade_perfil(ipe, "IPE220", d, f));
    arr_Destruir(d);
    arr_Destruir(f);
    arr_AnyadirPuntero(series, ipe);
    serie_t *tubo = serperf_crea("TCC", "Tubo circular", DEFPERF_TUBO_CIRCULAR_CONFORMADO);
    creaperf_crea_tubo_circular_conformado(0.0603, 0.003, &d, &f);
    creaperf_completa_valores_por_defecto(DEFPERF_TUBO_CIRCULAR_CONFORMADO, d, f);
    EXPECT_TRUE(serperf_anyade_perfil(tubo, "TCC60.3x3", d, f));
    arr_Destruir(d);
    arr_Destruir(f);
    arr_AnyadirPuntero(series, tubo);
    EXPECT_TRUE(serperf_comprueba_series(series));
    return series;
}

// A new array of copies of every series.
array_t *copia(const array_t *series)
{
    return arr_CopiarPunteros(series, serperf_copia_puntero);
}

// Every name, datum and flag of both arrays the same.
void comprueba_iguales(const array_t *a, const array_t *b)
{
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(arr_GetNumElementos(a), arr_GetNumElementos(b));
    for (uint32_t k = 0; k < arr_GetNumElementos(a); k++) {
        const serie_t *x = (const serie_t *)arr_GetPuntero(a, k), *y = (const serie_t *)arr_GetPuntero(b, k);
        SCOPED_TRACE(x->nombre);
        EXPECT_STREQ(x->nombre, y->nombre);
        EXPECT_STREQ(x->descripcion, y->descripcion);
        ASSERT_EQ(x->tipo_perfil, y->tipo_perfil);
        ASSERT_EQ(serperf_num_perfiles(x), serperf_num_perfiles(y));
        const uint16_t n = defperf_num_datos_reales_perfil(x->tipo_perfil);
        for (uint16_t p = 0; p < serperf_num_perfiles(x); p++) {
            EXPECT_STREQ(serperf_nombre_perfil(x, p), serperf_nombre_perfil(y, p));
            for (uint16_t j = 0; j < n; j++) {
                EXPECT_EQ(serperf_dato_real(x, p, j), serperf_dato_real(y, p, j)) << p << " " << j;
                EXPECT_EQ(arr_GetBOOL(x->definidos_por_defecto, (uint32_t)p * n + j),
                          arr_GetBOOL(y->definidos_por_defecto, (uint32_t)p * n + j))
                    << p << " " << j;
            }
        }
    }
}

class TrabexSeriesPerfiles : public SesionEjemplo {
protected:
    const std::filesystem::path q8e = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E");
};
class TrabexSeriesPerfilesSesion : public TrabexSeriesPerfiles, public ::testing::WithParamInterface<const char *> {};

// ---------------------------------------------------------------- the library

// nbe_ea95 as installed: IPE, HEB and UPN, writable, each profile of
// entered dimensions and computed properties (an IPE200 of plates 200 x 5.6
// and 100 x 8.5: A = 2 x 100 x 8.5 + 183 x 5.6 = 2724.8 mm2; Iyy = (100 x
// 200^3 - 94.4 x 183^3) / 12 = 1.845e7 mm4; a HEB200 of 200 x 9 and 200 x 15: A = 7530 mm2, Iyy =
// 5.513e7 mm4; an UPN200 of 200 x 8.5 and 75 x
// 11.5: A = 2 x 75 x 11.5 + 177 x 8.5 = 3229.5 mm2).  It is the current
// library of a job of code 1, whose job without series gets copies of its
// series.
TEST_F(TrabexSeriesPerfiles, LaBibliotecaInstaladaDeLaNorma1SeLeeYDaSusSeriesALaObra)
{
    biblioteca_t *b = bibperf_lee("nbe_ea95");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->solo_lectura);
    EXPECT_STREQ(b->nombre, "NBE EA-95");
    ASSERT_EQ(arr_GetNumElementos(b->series), 3u);
    const struct {
        const char *nombre;
        uint16_t tipo, perfiles;
        const char *perfil;
        uint16_t indice;
        double h, A, Iyy;
    } casos[] = {
        {"IPE", DEFPERF_DOBLETE_LAMINADA, 15, "IPE200", 5, 0.2, 2724.8e-6, 1.845e-5},
        {"HEB", DEFPERF_DOBLETE_LAMINADA, 15, "HEB200", 5, 0.2, 7530e-6, 5.5135e-5},
        {"UPN", DEFPERF_CANAL_LAMINADA, 12, "UPN200", 6, 0.2, 3229.5e-6, 0.0},
    };
    for (uint32_t k = 0; k < 3; k++) {
        const serie_t *s = (const serie_t *)arr_GetPuntero(b->series, k);
        SCOPED_TRACE(casos[k].nombre);
        EXPECT_STREQ(s->nombre, casos[k].nombre);
        EXPECT_EQ(s->tipo_perfil, casos[k].tipo);
        ASSERT_EQ(serperf_num_perfiles(s), casos[k].perfiles);
        ASSERT_STREQ(serperf_nombre_perfil(s, casos[k].indice), casos[k].perfil);
        char *nombre = NULL;
        array_t *datos = NULL, *def = NULL;
        serperf_perfil(s, casos[k].indice, &nombre, &datos, &def);
        EXPECT_DOUBLE_EQ(defperf_valor_dato_real(s->tipo_perfil, datos, DATPERF_CANTO), casos[k].h);
        EXPECT_NEAR(defperf_valor_dato_real(s->tipo_perfil, datos, DATPERF_AREA), casos[k].A, 0.005 * casos[k].A);
        if (casos[k].Iyy > 0) {
            EXPECT_NEAR(defperf_valor_dato_real(s->tipo_perfil, datos, DATPERF_INERCIA_Y), casos[k].Iyy,
                        0.005 * casos[k].Iyy);
        }
        const uint16_t area = defperf_indice_tipo_dato_real(s->tipo_perfil, DATPERF_AREA);
        EXPECT_TRUE(arr_GetBOOL(def, area));                                                         // computed
        EXPECT_FALSE(arr_GetBOOL(def, defperf_indice_tipo_dato_real(s->tipo_perfil, DATPERF_CANTO)));   // entered
        cad_libera(nombre);
        arr_Destruir(datos);
        arr_Destruir(def);
    }
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &) {
        ASSERT_EQ(DatMater.normaAceroLam, 1);
        char *actual = bibperf_biblioteca_actual();
        ASSERT_NE(actual, nullptr);
        EXPECT_STREQ(actual, "nbe_ea95");
        cad_libera(actual);
        array_t *series = NULL;
        bibperf_series_obra(&series, NULL, NULL, NULL);
        comprueba_iguales(b->series, series);
        serperf_libera_series(&series);
    }));
    bibperf_libera(b);
}

// ---------------------------------------------------------------- the job

// Written by the job's writer and read back by its reader: the same series,
// profile by profile, and the same bytes.
TEST_F(TrabexSeriesPerfiles, UnaObraConDosSeriesSeGrabaYSeLeeIgual)
{
    array_t *series = dos_series();
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        serperf_libera_series(&o.datosRes.series_perfiles);
        o.datosRes.series_perfiles = copia(series);
        obra_graba(&o);
    }));
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        comprueba_iguales(series, o.datosRes.series_perfiles);
        EXPECT_EQ(bytes_series(o.datosRes.series_perfiles), bytes_series(series));
    }));
    serperf_libera_series(&series);
}

// Opened by the program, into the column-entry mode and out, saved, and
// opened again: the main file and its series the same bytes.
TEST_P(TrabexSeriesPerfilesSesion, ElProgramaAbreYGrabaLaObraConSusSeriesIguales)
{
    VENTANAS_DE_SESION(GetParam());
    array_t *series = dos_series();
    const std::string esperadas = bytes_series(series);
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        serperf_libera_series(&o.datosRes.series_perfiles);
        o.datosRes.series_perfiles = copia(series);
        obra_graba(&o);
    }));
    serperf_libera_series(&series);
    const std::string antes = UnidadPrueba::lee(q8e);
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    for (int vez = 0; vez < 2; vez++) {
        SCOPED_TRACE(vez);
        // an old time on the file: the program's save gives it a new one
        const auto viejo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
        std::filesystem::last_write_time(q8e, viejo);
        ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
        EXPECT_GT(std::filesystem::last_write_time(q8e), viejo) << "not saved";
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES] + r.ficheros[MENSAJES], "");
        EXPECT_TRUE(UnidadPrueba::lee(q8e) == antes) << "the main file changed";
        ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) { EXPECT_EQ(bytes_series(o.datosRes.series_perfiles), esperadas); }));
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexSeriesPerfilesSesion, ::testing::Values("headless", "x11"));

}  // namespace
