// Tests of the hollow-core view options: the section's lines written with
// the defaults, read back equal, damaged sections as a table, and the
// record a sheet derives from its plan type.
#include "opsalveo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "plumytam.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "servplan.h"
#include "velkmsg.h"
#include "velkspy.h"

namespace {

class OpcionesAlveoplacas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
    }
};

std::string escribe(const vistas_alveoplacas_t *v, const char *siguiente = "")
{
    FILE *f = tmpfile();
    opsalveo_lee_graba(const_cast<vistas_alveoplacas_t *>(v), f, CIERTO);
    fputs(siguiente, f);
    std::string t;
    rewind(f);
    for (int c; (c = fgetc(f)) != EOF;)
        if (c != '\r') t += (char)c;
    fclose(f);
    return t;
}

// Reads text; answers what opsalveo_lee_graba answered and what follows.
BOOL lee(const std::string &texto, vistas_alveoplacas_t *v, std::string *resto = nullptr)
{
    FILE *f = tmpfile();
    fputs(texto.c_str(), f);
    rewind(f);
    const BOOL r = opsalveo_lee_graba(v, f, FALSO);
    if (resto != nullptr) {
        resto->clear();
        for (int c; (c = fgetc(f)) != EOF;) *resto += (char)c;
    }
    fclose(f);
    return r;
}

// The defaults in the section's order, one line a value with its comment;
// booleans as a word line and a comment line; the last size carries what
// follows on its own line.
std::string lineas_defecto()
{
    const char *T = "Tama\xA4o";
    struct l {
        const char *valor, *comentario;
        bool palabra;
    } ls[] = {
        {"2", "Version", false},
        {"1", "Capa de bordes", false},
        {"1", "Capa de datos de placas", false},
        {"0", "Ver ancho alveoplaca", false},
        {"CIERTO", "Activa ver referencia", true},
        {"FALSO", "Activa ver longitud", true},
        {"CIERTO", "Activa ver igualadas", true},
        {"0.2", " datos placas", false},
        {"0", "Capa longitud placas biseladas", false},
        {"0.15", " longitud placas biseladas", false},
        {"1", "Capa barras armados", false},
        {"1", "Capa linea arm iguales", false},
        {"1", "Capa distribucion", false},
        {"0.1", " distribucion", false},
        {"1", "Indice rotulo en plano", false},
        {"CIERTO", "Acotar patillas en plano", true},
        {"1", "Indice rotulo en pantalla", false},
        {"CIERTO", "Acotar patillas en pantalla", true},
        {"1", "Capa diametro separacion", false},
        {"0.2", " diametro separacion", false},
        {"FALSO", "Activa numero total barras en grupo", true},
        {"1", "Capa longitud extremos", false},
        {"0.1", " longitud extremos", false},
        {"1", "Capa patillas", false},
    };
    std::string t;
    for (const l &x : ls) {
        const std::string c = x.comentario[0] == ' ' ? std::string(T) + x.comentario : x.comentario;
        t += std::string(x.valor) + (x.palabra ? "\n; " : "\t; ") + c + "\n";
    }
    return t + "0.1\t";
}

TEST_F(OpcionesAlveoplacas, SeccionEscritaYLeida)
{
    vistas_alveoplacas_t *v = opsalveo_crea();
    EXPECT_EQ(escribe(v), lineas_defecto());
    // read back equal, the stream left where the next section starts
    vistas_alveoplacas_t w = {};
    v->verAncho = 2, v->capaLongBiseladas = 1, v->tamPatillas = 0.35, v->indRotuloPantalla = 7;
    std::string resto;
    EXPECT_TRUE(lee(escribe(v, "; SIGUIENTE\n"), &w, &resto));
    EXPECT_EQ(w.verAncho, 2u);
    EXPECT_EQ(w.capaLongBiseladas, 1);
    EXPECT_DOUBLE_EQ(w.tamPatillas, 0.35);
    EXPECT_EQ(w.indRotuloPantalla, 7);
    EXPECT_EQ(escribe(&w), escribe(v));
    EXPECT_EQ(resto, "\t; SIGUIENTE\n");
    opsalveo_libera(v);
}

// Damaged sections: an old version or one cut short is reported naming the
// file and the defaults are taken; values out of range are clamped.
TEST_F(OpcionesAlveoplacas, SeccionesDanyadas)
{
    const std::string bueno = lineas_defecto() + "\n";
    auto linea = [&](int n) {   // the text from line n on (0-based)
        size_t p = 0;
        for (int i = 0; i < n; i++) p = bueno.find('\n', p) + 1;
        return p;
    };
    struct caso {
        const char *nombre;
        std::string texto;
        BOOL leido;
    } casos[] = {
        {"version 1", "1" + bueno.substr(1), FALSO},
        {"cortada tras diez lineas", bueno.substr(0, linea(10)), FALSO},
        {"sin valor", bueno.substr(0, linea(3)) + "x\t; Ver ancho alveoplaca\n" + bueno.substr(linea(4)), FALSO},
        {"ancho 7", bueno.substr(0, linea(3)) + "7\t; Ver ancho alveoplaca\n" + bueno.substr(linea(4)), CIERTO},
        {"capa 9, estilo 0", bueno.substr(0, linea(1)) + "9\t; Capa de bordes\n" + bueno.substr(linea(2), linea(14) - linea(2)) +
                                 "0\t; Indice rotulo en plano\n" + bueno.substr(linea(15)),
         CIERTO},
    };
    for (const caso &c : casos) {
        vistas_alveoplacas_t v;
        confgce_vistas_alveoplacas_defecto(&v);
        v.capaDatosPlacas = 0;   // not a default: a failed read puts the default back
        BOOL r = CIERTO;
        const std::vector<std::string> cajas = prueba_informes([&] { r = lee(c.texto, &v); });
        EXPECT_EQ(r, c.leido) << c.nombre;
        EXPECT_EQ(cajas.empty(), c.leido == CIERTO) << c.nombre;
        EXPECT_LE(v.verAncho, 2u) << c.nombre;
        EXPECT_LE(v.capaBordes, 1) << c.nombre;
        EXPECT_GE(v.indRotuloPlano, 1) << c.nombre;
        if (!c.leido) {
            EXPECT_EQ(v.capaDatosPlacas, 1) << c.nombre;
        }
    }
}

// A newer section ends the program with code 4 after its message.
TEST_F(OpcionesAlveoplacas, VersionNuevaTerminaElPrograma)
{
    const std::string t = "3" + lineas_defecto().substr(1);
    EXPECT_EXIT(
        {
            vistas_alveoplacas_t v;
            lee(t, &v);
        },
        testing::ExitedWithCode(4), "");
}

// The record of a sheet: layers 95..103 by the plan type's switches,
// heights the divisor times the height of each size, the screen's label
// style for both.
TEST_F(OpcionesAlveoplacas, VistasDelPlano)
{
    plano_t p = {};
    vistas_alveoplacas_t pantalla;
    confgce_vistas_alveoplacas_defecto(&pantalla);
    pantalla.indRotuloPlano = 5, pantalla.acotarPatillasPlano = FALSO, pantalla.indRotuloPantalla = 9;
    vistas_alveoplacas_t v;
    opsalveo_vistas_plano(&p, 50.0, &pantalla, &v);
    for (uint8_t c : {v.capaBordes, v.capaDatosPlacas, v.capaLongBiseladas, v.capaBarras, v.capaLineaIguales,
                      v.capaDistribucion, v.capaDiametroSeparacion, v.capaLongExtremos, v.capaPatillas})
        EXPECT_EQ(c, 0);
    EXPECT_EQ(v.indRotuloPlano, 5);
    EXPECT_EQ(v.indRotuloPantalla, 5);
    EXPECT_EQ(v.acotarPatillasPantalla, FALSO);
    EXPECT_EQ(v.verIgualadas, CIERTO);
    p.bordes_alveoplaca.con = p.alv_referencia.con = p.longitud_placas_biseladas.con = 1;
    p.alv_barras.con = p.linea_arm_iguales.con = p.alv_distribucion.con = p.rotulado_armados.con = 1;
    p.alv_ver_ancho_alveoplaca.con = 2;
    p.numero_total_barras = 1;
    p.alv_longitud.tamanyo = 1, p.rotulado_armados.tamanyo3 = 4;
    opsalveo_vistas_plano(&p, 50.0, &pantalla, &v);
    const uint8_t capas[] = {v.capaBordes, v.capaDatosPlacas, v.capaLongBiseladas, v.capaBarras, v.capaLineaIguales,
                             v.capaDistribucion, v.capaDiametroSeparacion, v.capaLongExtremos, v.capaPatillas};
    for (int i = 0; i < 9; i++) EXPECT_EQ(capas[i], 95 + i) << i;
    EXPECT_EQ(v.verAncho, 2u);
    EXPECT_EQ(v.verTotalBarrasGrupo, CIERTO);
    double h1 = 0, h4 = 0;
    plumytam_altura_texto(50, 1, &h1);
    plumytam_altura_texto(50, 4, &h4);
    EXPECT_DOUBLE_EQ(v.tamDatosPlacas, 50.0 * h1);
    EXPECT_DOUBLE_EQ(v.tamPatillas, 50.0 * h4);
    EXPECT_GT(v.tamPatillas, v.tamDatosPlacas);
}

}  // namespace
