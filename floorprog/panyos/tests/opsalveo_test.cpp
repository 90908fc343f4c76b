// Tests of the hollow-core view options: the section's lines written with
// the defaults, read back equal, damaged sections as a table, and the
// record a sheet derives from its plan type.
#include "opsalveo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../../tests/cajas_dialogo.h"
#include "bucledlg.h"
#include "dibplant.h"
#include "entprox.h"
#include "plat_ventana.h"
#include "plumytam.h"
#include "prueba_pantalla_planta.h"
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
    v->ver_ancho = 2, v->capa_longitud_biseladas = 1, v->tam_patillas = 0.35, v->rotulo_pantalla = 7;
    std::string resto;
    EXPECT_TRUE(lee(escribe(v, "; SIGUIENTE\n"), &w, &resto));
    EXPECT_EQ(w.ver_ancho, 2u);
    EXPECT_EQ(w.capa_longitud_biseladas, 1);
    EXPECT_DOUBLE_EQ(w.tam_patillas, 0.35);
    EXPECT_EQ(w.rotulo_pantalla, 7);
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
        v.capa_datos_placas = 0;   // not a default: a failed read puts the default back
        BOOL r = CIERTO;
        const std::vector<std::string> cajas = prueba_informes([&] { r = lee(c.texto, &v); });
        EXPECT_EQ(r, c.leido) << c.nombre;
        EXPECT_EQ(cajas.empty(), c.leido == CIERTO) << c.nombre;
        EXPECT_LE(v.ver_ancho, 2u) << c.nombre;
        EXPECT_LE(v.capa_bordes, 1) << c.nombre;
        EXPECT_GE(v.rotulo_plano, 1) << c.nombre;
        if (!c.leido) {
            EXPECT_EQ(v.capa_datos_placas, 1) << c.nombre;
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
    defplano_planta_t p = {};
    vistas_alveoplacas_t pantalla;
    confgce_vistas_alveoplacas_defecto(&pantalla);
    pantalla.rotulo_plano = 5, pantalla.acotar_patillas_plano = FALSO, pantalla.rotulo_pantalla = 9;
    vistas_alveoplacas_t v;
    opsalveo_vistas_plano(&p, 50.0, &pantalla, &v);
    for (uint8_t c : {v.capa_bordes, v.capa_datos_placas, v.capa_longitud_biseladas, v.capa_barras_armados,
                      v.capa_linea_arm_iguales, v.capa_distribucion, v.capa_diametro_separacion, v.capa_longitud_extremos,
                      v.capa_patillas})
        EXPECT_EQ(c, 0);
    EXPECT_EQ(v.rotulo_plano, 5);
    EXPECT_EQ(v.rotulo_pantalla, 5);
    EXPECT_EQ(v.acotar_patillas_pantalla, FALSO);
    EXPECT_EQ(v.ver_igualadas, CIERTO);
    p.bordes_alveoplaca.con = p.alv_referencia.con = p.longitud_placas_biseladas.con = 1;
    p.alv_barras.con = p.linea_arm_iguales.con = p.alv_distribucion.con = p.rotulado_armados.con = 1;
    p.alv_ver_ancho_alveoplaca.con = 2;
    p.numero_total_barras = 1;
    p.alv_longitud.tamanyo = 1, p.rotulado_armados.tamanyo3 = 4;
    opsalveo_vistas_plano(&p, 50.0, &pantalla, &v);
    const uint8_t capas[] = {v.capa_bordes,         v.capa_datos_placas,       v.capa_longitud_biseladas,
                             v.capa_barras_armados, v.capa_linea_arm_iguales,  v.capa_distribucion,
                             v.capa_diametro_separacion, v.capa_longitud_extremos, v.capa_patillas};
    for (int i = 0; i < 9; i++) EXPECT_EQ(capas[i], 95 + i) << i;
    EXPECT_EQ(v.ver_ancho, 2u);
    EXPECT_EQ(v.ver_numero_total_barras, CIERTO);
    double h1 = 0, h4 = 0;
    plumytam_altura_texto(50, 1, &h1);
    plumytam_altura_texto(50, 4, &h4);
    EXPECT_DOUBLE_EQ(v.tam_datos_placas, 50.0 * h1);
    EXPECT_DOUBLE_EQ(v.tam_patillas, 50.0 * h4);
    EXPECT_GT(v.tam_patillas, v.tam_datos_placas);
}


/* ---------------------------------------------------------------- dialog 2014 */

int s_redibujos = 0, s_alineaciones = 0;
void redibuja() { s_redibujos++; }
void alineaciones(vplan_salida_t *, planta_uni_t *) { s_alineaciones++; }

class DialogoAlveoplacas : public OpcionesAlveoplacas {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        OpcionesAlveoplacas::SetUp();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        dp_reinicia();
        entx_ganchos_t g = *entx_ganchos();
        g.ls_redibuja = redibuja;
        entx_registra(&g);
        dp_capas_t c = {};
        c.alveoplacas = alineaciones;
        dp_registra_capas(&c);
        s_redibujos = s_alineaciones = 0;
    }
    void TearDown() override
    {
        dp_reinicia();
        entx_reinicia();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        OpcionesAlveoplacas::TearDown();
    }
    static bool habilitado(qdlog d, int16_t id) { return dlg_ItemHabilitado(dlg_GetItem(d, id)); }
    static void pulsa(qdlog d, int16_t id)
    {
        qitem it = dlg_GetItem(d, id);
        dlg_MarcaItem(it, !dlg_ItemMarcado(it));
        opsalveo_item(d, it, nullptr);
    }
    // No repaint waiting, so that acceptance draws what changed.
    static void sin_actualizacion() { plat_ventana_actualiza(bucle_GetVentanaPrincipal()); }
};

// The items follow the record; switching the data off disables 3 to 9 at
// once, the bars off 11, 17 and 18; the diameter switch carries the hooks
// and end lengths; the arrow copies the plan's label style to the screen's.
TEST_F(DialogoAlveoplacas, ElementosYSuHabilitacion)
{
    vistas_alveoplacas_t v;
    confgce_vistas_alveoplacas_defecto(&v);
    v.rotulo_plano = 4, v.acotar_patillas_plano = FALSO;
    qdlog d = opsalveo_crea_dialogo(&v);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(d, 2)));
    EXPECT_TRUE(dlg_ItemMarcado(dlg_GetItem(d, 3)));
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 14)), "4");
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 16)), "1 +");
    for (int16_t id = 3; id <= 9; id++) EXPECT_TRUE(habilitado(d, id)) << id;
    EXPECT_TRUE(habilitado(d, 17));
    pulsa(d, 2);
    for (int16_t id = 3; id <= 9; id++) EXPECT_FALSE(habilitado(d, id)) << id;
    EXPECT_TRUE(habilitado(d, 11));
    pulsa(d, 11);
    EXPECT_FALSE(habilitado(d, 17));
    pulsa(d, 11);
    pulsa(d, 10);
    for (int16_t id : {11, 17, 18}) EXPECT_FALSE(habilitado(d, id)) << id;
    pulsa(d, 10);
    pulsa(d, 11);   // off: hooks and end lengths follow
    opsalveo_item(d, dlg_GetItem(d, 15), nullptr);
    EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 16)), "4");
    dlg_MarcaRadio(d, dlg_GetItem(d, 5));
    vistas_alveoplacas_t w;
    opsalveo_toma_opciones(d, &w);
    EXPECT_EQ(w.capa_datos_placas, 0);
    EXPECT_EQ(w.ver_ancho, 2u);
    EXPECT_EQ(w.capa_diametro_separacion + w.capa_patillas + w.capa_longitud_extremos, 0);
    EXPECT_EQ(w.capa_barras_armados, 1);
    EXPECT_EQ(w.rotulo_pantalla, 4);
    EXPECT_EQ(w.acotar_patillas_pantalla, FALSO);
    EXPECT_EQ(opsalveo_cambios(&v, &w), OPSALVEO_CAMBIA_DATOS | OPSALVEO_CAMBIA_BARRAS);
    opsalveo_libera_dialogo(d);
}

// The three ways an acceptance ends: with a repaint waiting, the values are
// stored and nothing drawn; bars switched off redraw the drawing area;
// otherwise what changed is drawn twice (old, then new): a label-style
// change draws the hollow-core alignments, not the panels.
TEST_F(DialogoAlveoplacas, TresCaminosAlAceptar)
{
    vistas_alveoplacas_t pantalla, nuevas;
    confgce_vistas_alveoplacas_defecto(&pantalla);
    nuevas = pantalla;
    nuevas.rotulo_pantalla = 3;
    bucle_InvalidaPrincipal();
    opsalveo_acepta(&pantalla, &nuevas, nullptr);
    EXPECT_EQ(pantalla.rotulo_pantalla, 3);
    EXPECT_EQ(s_alineaciones + s_redibujos, 0);

    sin_actualizacion();
    nuevas.capa_barras_armados = 0;
    opsalveo_acepta(&pantalla, &nuevas, nullptr);
    EXPECT_EQ(pantalla.capa_barras_armados, 0);
    EXPECT_EQ(s_redibujos, 1);
    EXPECT_EQ(s_alineaciones, 0);

    sin_actualizacion();
    nuevas.capa_barras_armados = 1, nuevas.rotulo_pantalla = 6;
    s_redibujos = 0;
    opsalveo_acepta(&pantalla, &nuevas, nullptr);
    EXPECT_EQ(pantalla.rotulo_pantalla, 6);
    EXPECT_EQ(s_alineaciones, 2);
    EXPECT_EQ(s_redibujos, 0);
}

}  // namespace
