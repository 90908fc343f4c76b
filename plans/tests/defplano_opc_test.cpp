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
