// Tests of the beam sheets' option files ENVOLVEN.PLT and ETIQUETA.PLT: the
// defaults when a file is missing (and no file made), a file written and
// read back, the label file's line order, damaged files refused with the
// file and line named (defaults kept, the file as it was), a size word none
// of the five read as normal, and the writer refusing what the file cannot
// hold.
#include "defplano_opc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "tipopl.h"
#include "velkstr.h"

namespace {

template <typename T>
std::string texto(const T *o, char *(*escribe)(const T *))
{
    char *t = escribe(o);
    std::string s = t != NULL ? t : "(nada)";
    if (t != NULL) cad_libera(t);
    return s;
}

std::string crlf(const std::string &s)
{
    std::string r;
    for (char c : s) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

class OpcionesVigas : public PruebaCatalogo {   // the "#801#" warning reads the catalogue
protected:
    std::string ruta(const char *f) const { return unidad.en(std::string("usr/VELK/PLANOS/") + f).string(); }
    std::vector<std::string> cajas_;
};

TEST_F(OpcionesVigas, SinFicheroLasOpcionesPorDefecto)
{
    defplano_envolventes_t e;
    defplano_etiquetas_t t;
    cajas_ = prueba_informes([&] {
        EXPECT_TRUE(defplano_lee_envolventes(&e));
        EXPECT_TRUE(defplano_lee_etiquetas(&t));
    });
    EXPECT_TRUE(cajas_.empty());
    EXPECT_EQ(e.tam_1, 1);   // pequenyo
    for (int16_t g : e.grosor) EXPECT_EQ(g, 2);
    EXPECT_EQ(e.tam_2 + e.tam_3 + e.tam_4, 6);
    EXPECT_EQ(t.anchoRecuadro, 95);
    EXPECT_EQ(t.altoRecuadro, 70);
    EXPECT_EQ(t.acotarLuzAEjes, 1);
    EXPECT_EQ(t.acotarLuzACarasInteriores + t.acotarLuzACarasExteriores, 0);
    EXPECT_EQ(t.longitudBarras, LONGITUD_TOTAL);
    EXPECT_EQ(t.descripcionMontaje + t.longitudMontaje + t.longitudPrimerPositivo, 3);
    EXPECT_EQ(t.e12_tam, 2);
    EXPECT_FALSE(std::filesystem::exists(ruta("ENVOLVEN.PLT")));
    EXPECT_FALSE(std::filesystem::exists(ruta("ETIQUETA.PLT")));
}

// Every element a value of its own: the label file holds the thicknesses of
// elements 2, 3, 5, 9, 7 and the sizes of 1, 4, 6, 8, 10, 11, 12 in that
// order; read back the same.
TEST_F(OpcionesVigas, EscritasYLeidasDeNuevo)
{
    defplano_etiquetas_t t;
    defplano_etiquetas_defecto(&t);
    t.anchoRecuadro = 120;
    t.altoRecuadro = 80;
    t.e2_grosor = 0, t.e3_grosor = 1, t.e5_grosor = 3, t.e9_grosor = 4, t.e7_grosor = 2;
    t.e1_tam = 4, t.e4_tam = 3, t.e6_tam = 1, t.e8_tam = 0, t.e10_tam = 2, t.e11_tam = 3, t.e12_tam = 1;
    t.acotarLuzAEjes = 0, t.acotarLuzACarasExteriores = 1, t.longitudMontaje = 0;
    t.longitudBarras = LONGITUD_DESDE_CARA;
    ASSERT_TRUE(defplano_graba_etiquetas(&t));
    const std::string esperado =
        crlf("1\t\n120 80\t; Recuadro mm\nmuy_fina\nfina\ngruesa\nmuy_gruesa\nnormal\n"
             "muy_grande\ngrande\npequenyo\nmuy_pequenyo\nnormal\ngrande\npequenyo\n"
             "sin_acotarLuzAEjes\nsin_acotarLuzACarasInteriores\ncon_acotarLuzACarasExteriores\n"
             "con_descripcionMontaje\nsin_longitudMontaje\ncon_longitudPrimerPositivo\ncon_longitud_desde_cara\n");
    EXPECT_EQ(UnidadPrueba::lee(ruta("ETIQUETA.PLT")), esperado);
    defplano_etiquetas_t l;
    ASSERT_TRUE(defplano_lee_etiquetas(&l));
    EXPECT_EQ(texto(&l, defplano_texto_etiquetas), texto(&t, defplano_texto_etiquetas));
    EXPECT_EQ(l.anchoRecuadro, 120);
    EXPECT_EQ(l.e9_grosor, 4);
    EXPECT_EQ(l.longitudBarras, LONGITUD_DESDE_CARA);

    defplano_envolventes_t e = {3, {0, 1, 2, 3, 4}, 4, 0, 1};
    ASSERT_TRUE(defplano_graba_envolventes(&e));
    EXPECT_EQ(UnidadPrueba::lee(ruta("ENVOLVEN.PLT")),
              crlf("1\t\ngrande\nmuy_grande\nmuy_pequenyo\npequenyo\nmuy_fina\nfina\nnormal\ngruesa\nmuy_gruesa\n"));
    defplano_envolventes_t f;
    ASSERT_TRUE(defplano_lee_envolventes(&f));
    EXPECT_EQ(texto(&e, defplano_texto_envolventes), texto(&f, defplano_texto_envolventes));
    EXPECT_EQ(f.tam_4, 1);
    // the writer refuses what the file cannot hold, the file as it was
    t.longitudBarras = 3;
    EXPECT_FALSE(defplano_graba_etiquetas(&t));
    e.grosor[2] = 7;
    EXPECT_FALSE(defplano_graba_envolventes(&e));
    EXPECT_EQ(UnidadPrueba::lee(ruta("ETIQUETA.PLT")), esperado);
}

// Damaged files, each the smallest that shows it: one box naming the file
// and the line, the defaults, the file untouched.  An unknown size word is
// read as normal and said once.
TEST_F(OpcionesVigas, UnFicheroDanyadoNoSeLee)
{
    const std::string bueno =
        "1\t\n120 80\t; Recuadro mm\nmuy_fina\nfina\ngruesa\nmuy_gruesa\nnormal\n"
        "muy_grande\ngrande\npequenyo\nmuy_pequenyo\nnormal\ngrande\npequenyo\n"
        "sin_acotarLuzAEjes\nsin_acotarLuzACarasInteriores\ncon_acotarLuzACarasExteriores\n"
        "con_descripcionMontaje\nsin_longitudMontaje\ncon_longitudPrimerPositivo\ncon_longitud_desde_cara\n";
    auto varia = [&](const std::string &de, const std::string &a) {
        std::string t = bueno;
        t.replace(t.find(de), de.size(), a);
        return t;
    };
    struct caso {
        const char *que;
        std::string texto;
        int linea;
    } casos[] = {
        {"a newer version", varia("1\t\n", "2\t\n"), 1},
        {"a box too wide", varia("120 80", "70000 80"), 2},
        {"a keyword neither word", varia("sin_longitudMontaje", "quiza_longitudMontaje"), 19},
        {"a length word none of the three", varia("con_longitud_desde_cara", "con_longitud_desde_el_suelo"), 21},
        {"the end inside the file", bueno.substr(0, bueno.find("sin_acotarLuzAEjes")), 0},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        const std::string t = crlf(c.texto);
        UnidadPrueba::escribe(ruta("ETIQUETA.PLT"), t);
        defplano_etiquetas_t o;
        BOOL r = CIERTO;
        cajas_ = prueba_informes([&] { r = defplano_lee_etiquetas(&o); });
        EXPECT_FALSE(r);
        ASSERT_FALSE(cajas_.empty());
        EXPECT_NE(cajas_.back().find("ETIQUETA.PLT, l"), std::string::npos) << cajas_.back();
        if (c.linea > 0) {
            EXPECT_NE(cajas_.back().find("nea " + std::to_string(c.linea) + ":"), std::string::npos) << cajas_.back();
        }
        defplano_etiquetas_t d;
        defplano_etiquetas_defecto(&d);
        EXPECT_EQ(texto(&o, defplano_texto_etiquetas), texto(&d, defplano_texto_etiquetas));
        EXPECT_EQ(UnidadPrueba::lee(ruta("ETIQUETA.PLT")), t);
    }
    // envelopes: a size word of no scale reads as normal, said with its line
    UnidadPrueba::escribe(ruta("ENVOLVEN.PLT"),
                          crlf("1\t\ngrande\nenorme\nmuy_pequenyo\npequenyo\nmuy_fina\nfina\nnormal\ngruesa\nmuy_gruesa\n"));
    defplano_envolventes_t e;
    BOOL r = FALSO;
    cajas_ = prueba_informes([&] { r = defplano_lee_envolventes(&e); });
    EXPECT_TRUE(r);
    ASSERT_EQ(cajas_.size(), 1u);
    EXPECT_NE(cajas_[0].find("nea 3:"), std::string::npos) << cajas_[0];
    EXPECT_EQ(e.tam_1, 3);
    EXPECT_EQ(e.tam_2, 2);
    EXPECT_EQ(e.grosor[4], 4);
}

}  // namespace

namespace {

// The other plan kinds' files: missing (the defaults, code 5's for the beam
// and foundation-load plans), older versions with the values their missing
// lines stand for, written and read back, refused.
class OpcionesOtrosPlanos : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        norma_ = Internacional.norma;
        Internacional.norma = 1;
    }
    void TearDown() override
    {
        Internacional.norma = norma_;
        PruebaCatalogo::TearDown();
    }
    std::string ruta(const char *f) const { return unidad.en(std::string("usr/VELK/PLANOS/") + f).string(); }
    int32_t norma_ = 0;
};

TEST_F(OpcionesOtrosPlanos, SinFicheroLosValoresPorDefecto)
{
    defplano_vigas_t v;
    defplano_cargcim_t c;
    defplano_desppil_t d;
    defplano_cuadpil_t q;
    defplano_porticos_t p;
    EXPECT_TRUE(defplano_lee_vigas(&v) && defplano_lee_cargcim(&c) && defplano_lee_desppil(&d) &&
                defplano_lee_cuadpil(&q) && defplano_lee_porticos(&p));
    EXPECT_EQ(texto(&v, defplano_texto_vigas),
              crlf("1;\tVersion\nnormal\nnormal\nnormal\nnormal\nnormal\nnormal\nnormal\nnormal\nnormal\n"
                   "fina\nnormal\ngruesa\nfina\nfina\n"));
    EXPECT_EQ(texto(&c, defplano_texto_cargcim),
              crlf("2;\tVersion\n0\t; estilo texto\ngrande\nnormal\npequenyo\nnormal\n0.001000\t; Sep. margen\n"
                   "0.001000\t; Sep. lineas\ncon_unidades_y_signos\ngrande\nnormal\nfina\nnormal\nmuy_grande\n"));
    // column details: tam_4 before tam_3 in the file
    EXPECT_EQ(texto(&d, defplano_texto_desppil),
              crlf("1;\tVersion\nfina\nnormal\nnormal\nnormal\nnormal\nfina\nnormal\npequenyo\npequenyo\npequenyo\n"
                   "muy_grande\nfina\nfina\ngrande\nnormal\nnormal\npequenyo\n"));
    EXPECT_EQ(texto(&q, defplano_texto_cuadpil),
              crlf("1;\tVersion\nnormal\nnormal\nnormal\nfina\nnormal\npequenyo\npequenyo\npequenyo\ngrande\nnormal\n"));
    EXPECT_EQ(texto(&p, defplano_texto_porticos), crlf("0;\tVersion\nnormal\nnormal\nnormal\nnormal\nnormal\nnormal\n"));
    for (const char *f : {"VIGAS.PLT", "CARGCIM.PLT", "DESPPIL.PLT", "CUADPIL.PLT", "PLORIX.PLT"})
        EXPECT_FALSE(std::filesystem::exists(ruta(f))) << f;
    // code 5: the beam plans' sizes and the foundation-load plans' unit texts
    Internacional.norma = 5;
    EXPECT_TRUE(defplano_lee_vigas(&v) && defplano_lee_cargcim(&c));
    const int16_t t5[9] = {4, 3, 2, 2, 1, 1, 2, 2, 2};
    for (int k = 0; k < 9; k++) EXPECT_EQ(v.tam[k], t5[k]) << k;
    EXPECT_EQ(c.unidades_y_signos_tam, 4);
    EXPECT_EQ(c.tam_3, 2);
}

TEST_F(OpcionesOtrosPlanos, VersionesAntiguasYVuelta)
{
    tpl_error_t e = {};
    // version 0 of the beam plans: the nine sizes only
    defplano_vigas_t v;
    const std::string v0 = "0;\tVersion\ngrande\nnormal\nnormal\nnormal\nnormal\nnormal\nnormal\nnormal\nmuy_grande\n";
    ASSERT_TRUE(defplano_lee_vigas_texto(v0.data(), v0.size(), "VIGAS.PLT", &v, &e)) << e.motivo;
    EXPECT_EQ(v.tam[0], 3);
    EXPECT_EQ(v.tam[8], 4);
    const int16_t g[5] = {1, 2, 3, 1, 1};
    for (int k = 0; k < 5; k++) EXPECT_EQ(v.grosor[k], g[k]) << k;
    // the foundation-load plans: version 0 and 1 take the last four values
    // as a version 2 file's defaults; version 1 reads the units switch
    defplano_cargcim_t c;
    const std::string c0 = "0;\tVersion\n0\t; estilo\nmuy_grande\ngrande\nnormal\ngruesa\n0.002\t;\n0.003\t;\n";
    ASSERT_TRUE(defplano_lee_cargcim_texto(c0.data(), c0.size(), "CARGCIM.PLT", &c, &e)) << e.motivo;
    EXPECT_EQ(c.con_unidades_y_signos, 1);
    EXPECT_EQ(c.unidades_y_signos_tam, 3);
    EXPECT_EQ(c.grosor_2 * 1000 + c.grosor_3 * 100 + c.tam_4 * 10 + c.tam_5, 2124);
    EXPECT_DOUBLE_EQ(c.sep_lineas, 0.003);
    const std::string c1 = "1;\tVersion\n0\t; estilo\nmuy_grande\ngrande\nnormal\ngruesa\n0.002\t;\n0.003\t;\n"
                           "sin_unidades_y_signos\n";
    ASSERT_TRUE(defplano_lee_cargcim_texto(c1.data(), c1.size(), "CARGCIM.PLT", &c, &e)) << e.motivo;
    EXPECT_EQ(c.con_unidades_y_signos, 0);
    EXPECT_EQ(c.tam_5, 4);
    // column details and schedule of version 0: tam_5 takes tam_4, tam_4 takes tam_3
    defplano_desppil_t d;
    const std::string d0 = "0;\tVersion\nfina\nnormal\nnormal\nnormal\nnormal\nfina\nnormal\ngrande\npequenyo\n"
                           "muy_grande\nfina\nfina\ngrande\nnormal\nnormal\npequenyo\n";
    ASSERT_TRUE(defplano_lee_desppil_texto(d0.data(), d0.size(), "DESPPIL.PLT", &d, &e)) << e.motivo;
    EXPECT_EQ(d.tam_4, 3);
    EXPECT_EQ(d.tam_3, 1);
    EXPECT_EQ(d.tam_5, 3);
    EXPECT_EQ(d.tam_8, 1);
    defplano_cuadpil_t q;
    const std::string q0 = "0;\tVersion\nnormal\nnormal\nnormal\nfina\nnormal\nmuy_grande\npequenyo\ngrande\nnormal\n";
    ASSERT_TRUE(defplano_lee_cuadpil_texto(q0.data(), q0.size(), "CUADPIL.PLT", &q, &e)) << e.motivo;
    EXPECT_EQ(q.tam_3, 4);
    EXPECT_EQ(q.tam_2, 1);
    EXPECT_EQ(q.tam_4, 4);
    EXPECT_EQ(q.grosor_5, 2);
    // written at the current versions and read back the same
    ASSERT_TRUE(defplano_graba_desppil(&d) && defplano_graba_cuadpil(&q) && defplano_graba_cargcim(&c) &&
                defplano_graba_vigas(&v));
    defplano_desppil_t d2;
    defplano_cuadpil_t q2;
    defplano_cargcim_t c2;
    defplano_vigas_t v2;
    ASSERT_TRUE(defplano_lee_desppil(&d2) && defplano_lee_cuadpil(&q2) && defplano_lee_cargcim(&c2) &&
                defplano_lee_vigas(&v2));
    EXPECT_EQ(texto(&d2, defplano_texto_desppil), texto(&d, defplano_texto_desppil));
    EXPECT_EQ(texto(&q2, defplano_texto_cuadpil), texto(&q, defplano_texto_cuadpil));
    EXPECT_EQ(texto(&c2, defplano_texto_cargcim), texto(&c, defplano_texto_cargcim));
    EXPECT_EQ(texto(&v2, defplano_texto_vigas), texto(&v, defplano_texto_vigas));
    EXPECT_EQ(UnidadPrueba::lee(ruta("CARGCIM.PLT")).find("sin_unidades_y_signos\r\nnormal\r\nfina\r\n") !=
                  std::string::npos,
              true);
}

// Refused: a newer version, a text style other than 0, a separation that is
// not a number of 0 to 1 m, a file cut short; the defaults, the file kept.
TEST_F(OpcionesOtrosPlanos, UnFicheroDanyadoNoSeLee)
{
    const std::string bueno = "2;\tVersion\n0\t; estilo texto\ngrande\nnormal\npequenyo\nnormal\n0.001\t; Sep. margen\n"
                              "0.001\t; Sep. lineas\ncon_unidades_y_signos\ngrande\nnormal\nfina\nnormal\nmuy_grande\n";
    auto varia = [&](const std::string &de, const std::string &a) {
        std::string t = bueno;
        t.replace(t.find(de), de.size(), a);
        return t;
    };
    struct caso {
        const char *que;
        std::string texto;
        int linea;
    } casos[] = {
        {"a newer version", varia("2;", "3;"), 1},
        {"a text style", varia("0\t; estilo", "1\t; estilo"), 2},
        {"a separation of 2 m", varia("0.001\t; Sep. margen", "2\t; Sep. margen"), 7},
        {"a separation not a number", varia("0.001\t; Sep. lineas", "nan\t; Sep. lineas"), 8},
        {"cut short", bueno.substr(0, bueno.find("normal\nfina")), 0},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        const std::string t = crlf(c.texto);
        UnidadPrueba::escribe(ruta("CARGCIM.PLT"), t);
        defplano_cargcim_t o;
        BOOL r = CIERTO;
        std::vector<std::string> cajas = prueba_informes([&] { r = defplano_lee_cargcim(&o); });
        EXPECT_FALSE(r);
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find("CARGCIM.PLT, l"), std::string::npos) << cajas[0];
        if (c.linea > 0) {
            EXPECT_NE(cajas[0].find("nea " + std::to_string(c.linea) + ":"), std::string::npos) << cajas[0];
        }
        defplano_cargcim_t d;
        defplano_cargcim_defecto(&d);
        EXPECT_EQ(texto(&o, defplano_texto_cargcim), texto(&d, defplano_texto_cargcim));
        EXPECT_EQ(UnidadPrueba::lee(ruta("CARGCIM.PLT")), t);
    }
}

}  // namespace

namespace {

// The stairs: a missing file (everything drawn, no steps, the section at
// 1:50); a version 0 file with every reinforcement layer off holds no bar
// lines and reads the bars' defaults and the section's 50; written at 1 with
// the divisor last, no line end, and read back; a divisor 0 refused.
TEST_F(OpcionesOtrosPlanos, LasEscaleras)
{
    defplano_escaleras_t o;
    ASSERT_TRUE(defplano_lee_escaleras(&o));
    EXPECT_EQ(texto(&o, defplano_texto_escaleras),
              crlf("1;\tVersion\ncon_contorno\nnormal\ncon_tipos_de_apoyo\nfina\nnormal\ncon_sombreado_apoyos\nfina\n"
                   "con_cotas\nfina\nnormal\ncon_cortes\nnormal\nnormal\ncon_sentido_recorrido\ncon_sentido_antihorario\n"
                   "con_dibujar_seccion_acotada_aparte\ncon_arm_long_inf\ncon_arm_long_sup\ncon_arm_trans_inf\n"
                   "con_arm_trans_sup\ncon_diametro\nfina\nnormal\ncon_longitud\nfina\nnormal\ncon_posicion\nfina\n"
                   "normal\ncon_patillas\nfina\nnormal\nnormal\nnormal\nnormal\nnormal\nsin_peldanyos\nfina\n") +
                  "50\t");
    EXPECT_FALSE(std::filesystem::exists(ruta("ESCALERA.PLT")));
    const std::string v0 = "0;\tVersion\nsin_contorno\ncon_tipos_de_apoyo\ngruesa\ngrande\nsin_sombreado_apoyos\n"
                           "sin_cotas\ncon_cortes\nmuy_fina\npequenyo\nsin_sentido_recorrido\nsin_sentido_antihorario\n"
                           "no_dibujar_seccion_acotada_aparte\nsin_arm_long_inf\nsin_arm_long_sup\nsin_arm_trans_inf\n"
                           "sin_arm_trans_sup\ngruesa\nfina\ngrande\ncon_peldanyos\nmuy_gruesa\n";
    tpl_error_t e = {};
    ASSERT_TRUE(defplano_lee_escaleras_texto(v0.data(), v0.size(), "ESCALERA.PLT", &o, &e)) << e.linea << e.motivo;
    EXPECT_EQ(o.con_contorno, 0);
    EXPECT_EQ(o.contorno_grosor, 2);
    EXPECT_EQ(o.tipos_de_apoyo_grosor, 3);
    EXPECT_EQ(o.tipos_de_apoyo_tam, 3);
    EXPECT_EQ(o.sombreado_apoyos_grosor, 1);
    EXPECT_EQ(o.cortes_grosor, 0);
    EXPECT_EQ(o.con_dibujar_seccion_acotada_aparte, 0);
    EXPECT_EQ(o.con_diametro + o.con_longitud + o.con_posicion + o.con_patillas, 4);   // the bars' defaults
    EXPECT_EQ(o.diametro_grosor, 1);
    EXPECT_EQ(o.grosor_1, 3);
    EXPECT_EQ(o.tam_1, 3);
    EXPECT_EQ(o.con_peldanyos, 1);
    EXPECT_EQ(o.peldanyos_grosor, 4);
    EXPECT_EQ(o.divEscala_seccion, 50);
    o.divEscala_seccion = 25;
    ASSERT_TRUE(defplano_graba_escaleras(&o));
    const std::string t = UnidadPrueba::lee(ruta("ESCALERA.PLT"));
    const std::string fin = "sin_arm_trans_sup\r\ngruesa\r\nfina\r\ngrande\r\ncon_peldanyos\r\nmuy_gruesa\r\n25\t";
    ASSERT_GE(t.size(), fin.size());
    EXPECT_EQ(t.substr(t.size() - fin.size()), fin) << t;   // no bar lines, the divisor last without a line end
    defplano_escaleras_t l;
    ASSERT_TRUE(defplano_lee_escaleras(&l));
    EXPECT_EQ(texto(&l, defplano_texto_escaleras), texto(&o, defplano_texto_escaleras));
    UnidadPrueba::escribe(ruta("ESCALERA.PLT"), t.substr(0, t.size() - 3) + "0\t");
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(defplano_lee_escaleras(&l)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("ESCALERA.PLT"), std::string::npos);
    EXPECT_EQ(l.divEscala_seccion, 50);
}

}  // namespace
