// Tests of the message catalogs: reading catalogs (and refusing damaged
// ones), the open set and its language, lookups that leave the current
// catalog alone, token analysis and expansion, copies, text groups, the
// test-run message log and the sounds.  Every test gets a fresh drive and an
// empty open set; the catalogs are written byte by byte in the file format.
#include <gtest/gtest.h>

#include <filesystem>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "sonido.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

#define MODULO_FUENTE "prueba (BASICOS)"
#define CAT_PRUEBA "/usr/VELK/BRALDEN/PRUEBA"
#define CAT_OTRO "/usr/VELK/BRALDEN/OTRO"

// A catalog file: the count, then {unused byte, 16-bit length, text} each.
static std::string catalogo(const std::vector<std::string> &textos)
{
    std::string r;
    uint32_t n = static_cast<uint32_t>(textos.size());
    for (int k = 0; k < 4; k++) r += static_cast<char>(n >> (8 * k));
    for (const std::string &t : textos) {
        r += '\x7F';   // the byte ahead of a text is never read
        r += static_cast<char>(t.size() & 0xFF);
        r += static_cast<char>(t.size() >> 8);
        r += t;
    }
    return r;
}

// Texts of the test catalog: number n holds t[n], the rest are empty.
static std::vector<std::string> textos(std::initializer_list<std::pair<int, const char *>> l)
{
    std::vector<std::string> v;
    for (auto &[n, t] : l) {
        if (v.size() <= static_cast<size_t>(n)) v.resize(n + 1);
        v[n] = t;
    }
    return v;
}

static std::string expande(const char *texto)
{
    char *r = msg_expande(texto);
    std::string s = r != nullptr ? r : "(NULL)";
    if (r != nullptr) msg_libera(r);
    return s;
}

static std::string nombre_actual()
{
    char *n = msg_nombre_catalogo_actual();
    std::string s = n != nullptr ? n : "(ninguno)";
    if (n != nullptr) cad_libera(n);
    return s;
}

class Catalogos : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        idioma_previo_ = Internacional.idioma;
        Internacional.idioma = 1;
        msg_selecciona_catalogo(CAT_PRUEBA, -1);   // frees whatever an earlier test left open
        escribe(CAT_PRUEBA, 1,
                textos({{5, "abc"}, {6, "defgh"}, {7, "#5#"}, {12, "abc"}, {13, "abcdefgh"},
                        {14, "%d piezas"}}));
        escribe(CAT_OTRO, 1, textos({{1, "otro uno"}, {2, "otro dos"}}));
    }
    void TearDown() override
    {
        while (msg_num_grupos_textos() > 0) msg_fin_textos();
        msg_selecciona_catalogo(CAT_PRUEBA, -1);
        error_desmarca_en_curso();
        Internacional.idioma = idioma_previo_;
        PruebaCajas::TearDown();
    }

    void escribe(const char *base, int idioma, const std::vector<std::string> &t)
    {
        escribe_bytes(base, idioma, catalogo(t));
    }
    void escribe_bytes(const char *base, int idioma, const std::string &bytes)
    {
        char ext[8];
        snprintf(ext, sizeof ext, ".t%02d", idioma);
        UnidadPrueba::escribe(unidad.en(std::string(base + 1) + ext), bytes);
    }
    std::string log() const { return prueba_registro(unidad); }

    int32_t idioma_previo_ = 0;
};

// ---------------------------------------------------------------------------
// Tokens

TEST_F(Catalogos, ExpansionDeCadaFormaDeElemento)
{
    msg_selecciona_catalogo(CAT_PRUEBA, 1);
    struct Caso {
        const char *texto;
        const char *esperado;
        uint16_t tokens;
    } casos[] = {
        {"#12#", "abc", 1},
        {"#12,6#", "abc   ", 1},
        {"#12,<6#", "abc   ", 1},
        {"#12,|6#", " abc  ", 1},
        {"#12,>6#", "   abc", 1},
        {"Total: #12,>6#", "Total:    abc", 1},
        {"#13,|6#", "abcdef", 1},
        {"#13,>3#", "abc", 1},
        {"#12,3#", "abc", 1},
        {"#5##6#", "abcdefgh", 2},
        {"a#12#b #6,2#.", "aabcb de.", 2},
        {"##12#", "#abc", 1},
        {"#7#", "#5#", 1},                      // one level only
        {"#14#", "%d piezas", 1},               // conversions are the caller's
        {"#00012#", "abc", 1},
        // Forms that are not tokens stay as they are.
        {"50 # 3", "50 # 3", 0},
        {"#12", "#12", 0},
        {"#a#", "#a#", 0},
        {"#12,#", "#12,#", 0},
        {"#,12#", "#,12#", 0},
        {"#12,,3#", "#12,,3#", 0},
        {"#12,3,4#", "#12,3,4#", 0},
        {"#12,<>3#", "#12,<>3#", 0},
        {"#12<3#", "#12<3#", 0},
        {"#12 #", "#12 #", 0},
        {"#", "#", 0},
        {"", "", 0},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(expande(c.texto), c.esperado) << c.texto;
        EXPECT_EQ(msg_num_tokens(c.texto), c.tokens) << c.texto;
    }
    EXPECT_EQ(msg_num_tokens(nullptr), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Catalogos, PiezasDelAnalisis)
{
    msg_tokens_t a;
    EXPECT_EQ(msg_analiza_tokens("ab#12,>6#c", &a), 1);
    ASSERT_EQ(a.num_piezas, 3);
    EXPECT_EQ(a.num_literales, 2);
    EXPECT_FALSE(a.es_token[0]);
    EXPECT_EQ(a.piezas[0].primero, 0);
    EXPECT_EQ(a.piezas[0].segundo, 2);
    EXPECT_TRUE(a.es_token[1]);
    EXPECT_EQ(a.piezas[1].primero, 12);
    EXPECT_EQ(a.piezas[1].segundo, 6);
    EXPECT_EQ(a.piezas[1].alineacion, 2);
    EXPECT_FALSE(a.es_token[2]);
    EXPECT_EQ(a.piezas[2].primero, 9);
    EXPECT_EQ(a.piezas[2].segundo, 1);

    // Only tokens: no literal pieces; nothing at all: no pieces.
    EXPECT_EQ(msg_analiza_tokens("#5##6,|3#", &a), 2);
    EXPECT_EQ(a.num_piezas, 2);
    EXPECT_EQ(a.num_literales, 0);
    EXPECT_EQ(a.piezas[1].alineacion, 1);
    EXPECT_EQ(msg_analiza_tokens("", &a), 0);
    EXPECT_EQ(a.num_piezas, 0);
}

TEST_F(Catalogos, ElementosMalFormadosSonComprobacionesFallidas)
{
    msg_selecciona_catalogo(CAT_PRUEBA, 1);
    std::string sesenta_y_cinco;
    for (int i = 0; i < 65; i++) sesenta_y_cinco += "#5#";
    std::string sesenta_y_cuatro_abc;
    for (int i = 0; i < 64; i++) sesenta_y_cuatro_abc += "abc";
    struct Caso {
        std::string texto;
        std::string esperado;   // after Ignore
        const char *expresion;
    } casos[] = {
        {"#123456#", "msg12345", "digitos <= 5"},
        {"#70000#", "msg?????", "valor <= USHRT_MAX"},
        {"x#12,<#", "xabc", "es_digito(*p)"},
        {sesenta_y_cinco, sesenta_y_cuatro_abc + "#5#", "ntoks < MAX_TOKENS_MSG"},
    };
    for (const Caso &c : casos) {
        plat_caja_reinicia();
        for (int i = 0; i < 4; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        EXPECT_EQ(expande(c.texto.c_str()), c.esperado) << c.texto;
        ASSERT_GE(plat_caja_num_mostradas(), 1) << c.texto;
        EXPECT_NE(strstr(plat_caja_mostrada(0)->texto, c.expresion), nullptr)
            << plat_caja_mostrada(0)->texto;
    }
}

// ---------------------------------------------------------------------------
// Texts

TEST_F(Catalogos, NumeroInexistenteAvisaYDaMarcador)
{
    msg_selecciona_catalogo(CAT_PRUEBA, 1);
    EXPECT_STREQ(msg_texto_actual(0xFFFF), "msg?????");
    EXPECT_STREQ(msg_texto_actual(0), "");   // a gap of the catalog is an empty text
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    EXPECT_STREQ(msg_texto_actual(15), "msg15");
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_STREQ(plat_caja_mostrada(0)->texto, "No existe el mensaje numero 15");
    EXPECT_EQ(plat_caja_mostrada(0)->botones, PLAT_MB_OK);

    // Inside an expansion the warning's own expansion must not spoil the text.
    EXPECT_EQ(expande("<#40#|#5#>"), "<msg40|abc>");
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
}

// In a test run the number no catalog holds is an internal error naming
// the number, in the test log.
TEST_F(Catalogos, NumeroInexistenteEnPruebaEsErrorInterno)
{
    EXPECT_EXIT(
        {
            unidad.pon("VELKTEST", "1");
            msg_selecciona_catalogo(CAT_PRUEBA, 1);
            msg_texto_actual(15);
            exit(0);   // not reached
        },
        testing::ExitedWithCode(4), "");
    const std::string log = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
    EXPECT_NE(log.find("(velkmsg (BASICOS), "), std::string::npos) << log;
    EXPECT_NE(log.find("No existe el mensaje numero 15"), std::string::npos) << log;
}

TEST_F(Catalogos, LasConsultasConCatalogoDejanElActual)
{
    // msg_texto, the copies and the expansion each select their catalog
    // and select the caller's again, also when there was none.
    for (const char *previo : {static_cast<const char *>(CAT_PRUEBA), static_cast<const char *>(nullptr)}) {
        msg_selecciona_catalogo(previo, 1);
        const std::string esperado = previo != nullptr ? previo : "(ninguno)";

        EXPECT_STREQ(msg_texto(CAT_OTRO, 2), "otro dos");
        EXPECT_EQ(nombre_actual(), esperado);

        char *c = msg_copia_texto(CAT_OTRO, 1, 10);
        EXPECT_STREQ(c, "otro uno  ");
        msg_libera_copia(c);
        EXPECT_EQ(nombre_actual(), esperado);

        char *e = msg_expande_catalogo(CAT_OTRO, "[#1,>10#]");
        EXPECT_STREQ(e, "[  otro uno]");
        msg_libera(e);
        EXPECT_EQ(nombre_actual(), esperado);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Catalogos, CopiasConAncho)
{
    msg_selecciona_catalogo(CAT_PRUEBA, 1);
    struct Caso {
        uint16_t n, ancho;
        const char *esperado;
    } casos[] = {{12, 0, "abc"}, {12, 5, "abc  "}, {13, 3, "abc"}, {0, 2, "  "}, {0xFFFF, 3, "msg"}};
    for (const Caso &c : casos) {
        char *t = msg_copia_texto_actual(c.n, c.ancho);
        EXPECT_STREQ(t, c.esperado) << c.n << "," << c.ancho;
        msg_libera_copia(t);
    }
}

// ---------------------------------------------------------------------------
// The open set and its language

TEST_F(Catalogos, OtroIdiomaLiberaLosCatalogosAbiertos)
{
    escribe(CAT_PRUEBA, 2, textos({{5, "dos"}}));
    msg_selecciona_catalogo(CAT_PRUEBA, 1);
    EXPECT_EQ(expande("#5#"), "abc");
    fich_msg_t *f = msg_catalogo_actual();
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->nombre, CAT_PRUEBA);
    EXPECT_EQ(arr_GetNumElementos(f->textos), 15u);

    // Kept open: a change on disk is not seen in the same language...
    escribe(CAT_PRUEBA, 1, textos({{5, "nuevo"}}));
    msg_selecciona_catalogo(CAT_OTRO, 1);
    msg_selecciona_catalogo(CAT_PRUEBA, 1);
    EXPECT_EQ(expande("#5#"), "abc");

    // ...but another language frees the set, so coming back reads it again.
    msg_selecciona_catalogo(CAT_PRUEBA, 2);
    EXPECT_EQ(expande("#5#"), "dos");
    msg_selecciona_catalogo(CAT_PRUEBA, 1);
    EXPECT_EQ(expande("#5#"), "nuevo");

    // Language -1 opens nothing and leaves no current catalog.
    msg_selecciona_catalogo(CAT_PRUEBA, -1);
    EXPECT_EQ(nombre_actual(), "(ninguno)");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Catalogos, BaseConUnidadSeLeeDeEsaUnidad)
{
    UnidadPrueba::escribe(unidad.raiz() / "D/CAT/X.t01", catalogo({"de la unidad D"}));
    EXPECT_STREQ(msg_texto("D:/CAT/X", 0), "de la unidad D");
}

TEST_F(Catalogos, CatalogoQueFaltaPara)
{
    EXPECT_EXIT(msg_texto("/usr/VELK/BRALDEN/NOESTA", 1), testing::ExitedWithCode(4), "NOESTA.t01");
    EXPECT_NE(log().find("NOESTA.t01"), std::string::npos);
}

TEST_F(Catalogos, CatalogoDanadoSeRechazaNombrandoElFichero)
{
    struct Caso {
        const char *que;
        std::string bytes;
    } casos[] = {
        {"sin cuenta", std::string("\x01\x00", 2)},
        {"cuenta sin textos", std::string("\x03\0\0\0", 4)},
        {"cuenta enorme", std::string("\xFF\xFF\xFF\xFF", 4) + catalogo({"a"}).substr(4)},
        {"texto cortado", std::string("\x01\0\0\0\0\xC8\0abc", 10)},
        {"registro cortado", std::string("\x02\0\0\0\0\x01\0a\0", 9)},
    };
    for (const Caso &c : casos) {
        escribe_bytes(CAT_PRUEBA, 1, c.bytes);
        EXPECT_EXIT(msg_selecciona_catalogo(CAT_PRUEBA, 1), testing::ExitedWithCode(4), "PRUEBA.t01")
            << c.que;
    }
}

// ---------------------------------------------------------------------------
// Catalogs inside a failed-check report

TEST_F(Catalogos, InformeSinCatalogoDelEntornoSeMuestraConMarcadores)
{
    // The report's log record is out before its text is built; without the
    // environment catalog the labels are placeholders and the box still shows.
    std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/ENTORNO.t01"));
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    error_interno("x == 1", "prueba (BASICOS)", 3);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(strstr(plat_caja_mostrada(0)->texto, "msg1996\n\nmsg1997: x == 1\n"), nullptr);
    EXPECT_NE(log().find("\"x == 1\" (prueba (BASICOS), 3)"), std::string::npos);
    EXPECT_FALSE(error_en_curso());

    // With the catalog the labels are its texts, and the caller's catalog
    // is current afterwards.
    msg_selecciona_catalogo(CAT_PRUEBA, -1);  // nothing open: the new file is read
    escribe(MSG_CATALOGO_ENTORNO, 1,
            textos({{1996, "CABECERA"}, {1997, "Expr"}, {1998, "Fuente"}, {1999, "Linea"},
                    {2021, "Prog"}}));
    msg_selecciona_catalogo(CAT_PRUEBA, 1);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    error_interno("y", nullptr, 0);
    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_STREQ(plat_caja_mostrada(1)->texto, "CABECERA\n\nExpr: y\n");
    EXPECT_EQ(nombre_actual(), CAT_PRUEBA);
}

// ---------------------------------------------------------------------------
// Text groups

TEST_F(Catalogos, GruposDeTextosAnidados)
{
    const uint16_t uno[] = {5, 13};
    const uint16_t dos[] = {2};
    msg_inic_textos(CAT_PRUEBA, 2, uno);
    EXPECT_EQ(msg_num_grupos_textos(), 1);
    EXPECT_STREQ(msg_texto_grupo(0, MODULO_FUENTE, __LINE__), "abc");
    EXPECT_STREQ(msg_texto_grupo(1, MODULO_FUENTE, __LINE__), "abcdefgh");
    EXPECT_STREQ(msg_texto_grupo(-1, MODULO_FUENTE, __LINE__), "");

    msg_inic_textos(CAT_OTRO, 1, dos);
    EXPECT_EQ(msg_num_grupos_textos(), 2);
    EXPECT_STREQ(msg_texto_grupo(0, MODULO_FUENTE, __LINE__), "otro dos");
    msg_fin_textos();
    EXPECT_STREQ(msg_texto_grupo(1, MODULO_FUENTE, __LINE__), "abcdefgh");

    // The group holds copies: they outlive a change of language.
    msg_selecciona_catalogo(CAT_PRUEBA, -1);
    EXPECT_STREQ(msg_texto_grupo(0, MODULO_FUENTE, __LINE__), "abc");
    msg_fin_textos();
    EXPECT_EQ(msg_num_grupos_textos(), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Catalogos, UsoIndebidoDeLosGruposNombraAlLlamante)
{
    struct Caso {
        bool con_grupo;
        int32_t i;
        const char *expresion;
    } casos[] = {
        {false, 0, "No se ha llamado a msg_inic_textos"},
        {true, 1, "Indice de texto incorrecto"},
        {true, -2, "Indice de texto incorrecto"},
    };
    const uint16_t uno[] = {5};
    for (const Caso &c : casos) {
        plat_caja_reinicia();
        if (c.con_grupo) msg_inic_textos(CAT_PRUEBA, 1, uno);
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        EXPECT_STREQ(msg_texto_grupo(c.i, "dialogo (DIALOGOS)", 77), "");
        ASSERT_EQ(plat_caja_num_mostradas(), 1);
        const char *t = plat_caja_mostrada(0)->texto;
        EXPECT_NE(strstr(t, c.expresion), nullptr) << t;
        EXPECT_NE(strstr(t, "dialogo (DIALOGOS)"), nullptr) << t;
        EXPECT_NE(strstr(t, "   77"), nullptr) << t;
        if (c.con_grupo) msg_fin_textos();
    }
}

TEST_F(Catalogos, GruposSinCerrarAlSalirEnPrueba)
{
    const uint16_t uno[] = {5};
    EXPECT_EXIT(
        {
            unidad.pon("ENPRUEBA", "");
            unidad.pon("VELKTEST", "");
            msg_inic_textos(CAT_PRUEBA, 1, uno);
            exit(0);
        },
        testing::ExitedWithCode(4), "");
    EXPECT_NE(UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"))
                  .find("s_numGruposTextos == 0 && s_numTextos == NULL && s_textos == NULL"),
              std::string::npos);
}

// ---------------------------------------------------------------------------
// Test log and sounds

TEST_F(Catalogos, RegistroDeMensajesDePrueba)
{
    unidad.pon("VELKTEST", "");
    msg_graba_log_test("uno\ndos");
    msg_graba_log_test("tres");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST")),
              "MENSAJE:\r\nuno\r\ndos\r\nMENSAJE:\r\ntres\r\n");
    unidad.quita("VELKTEST");
    EXPECT_EXIT(msg_graba_log_test("x"), testing::ExitedWithCode(4), "getenv");
}

TEST_F(Catalogos, SonidoPorTipo)
{
    struct Caso {
        int tipo, pitido;
    } casos[] = {{0, PLAT_PITIDO_SIMPLE},      {1, PLAT_PITIDO_EXCLAMACION}, {4, PLAT_PITIDO_EXCLAMACION},
                 {3, PLAT_PITIDO_ERROR},       {5, PLAT_PITIDO_PREGUNTA}};
    for (const Caso &c : casos) {
        sonido_pitido(c.tipo);
        EXPECT_EQ(plat_ultimo_pitido(), c.pitido) << c.tipo;
    }
    sonido_pitido(2);   // the information sound is none of the others
    for (int otro : {PLAT_PITIDO_SIMPLE, PLAT_PITIDO_EXCLAMACION, PLAT_PITIDO_ERROR, PLAT_PITIDO_PREGUNTA})
        EXPECT_NE(plat_ultimo_pitido(), otro);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    sonido_pitido(6);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_SIMPLE);
}

}  // namespace
