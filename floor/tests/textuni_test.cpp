// Tests of the one-way floor text file, the catalog messages and the
// language file names.
#include "textuni.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "prueba_informes.h"
#include "progvar.h"
#include "velkconf.h"
#include "velkio.h"

namespace {

class TextosUni : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        conf_lee_internacional(NULL);
        progEje = PUNIDIR;
    }
    void TearDown() override
    {
        tu_cierra();
        progEje = 0;
        PruebaRegistro::TearDown();
    }
    // Writes \usr\VELK\BRALDEN\PRUSP.MSG and loads it for the current mode;
    // the texts of the reports the indexing gave.
    std::vector<std::string> carga(const std::string &contenido)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/PRUSP.MSG"), contenido);
        return prueba_informes([] { tu_carga("PRU", 0); });
    }
    // Text n with the reports it gave.
    std::string texto(int n, std::vector<std::string> *informes = nullptr)
    {
        std::string t;
        auto r = prueba_informes([&] {
            const char *c = tu_texto(n);
            t = c != nullptr ? c : "<NULL>";
        });
        if (informes != nullptr) *informes = r;
        return t;
    }
};

// Which declarations apply to which program kind: the section, the /P list.
TEST_F(TextosUni, SeccionesYListasDeTipos)
{
    const std::string f = ".p1\r\n.5\r\nsolo uno\r\n.6 /P12\r\nuno y dos\r\n.p2\r\n.7\r\nde dos\r\n"
                          ".p3\r\n.8 /p2\r\ntres y dos\r\n";
    struct Caso { int16_t modo; const char *t5, *t6, *t7, *t8; } casos[] = {
        {1, "solo uno", "uno y dos", "", ""},
        {5, "solo uno", "uno y dos", "", ""},
        {2, "", "uno y dos", "de dos", "tres y dos"},
        {3, "", "", "", "tres y dos"},
        {4, "", "", "", "tres y dos"},
    };
    for (const Caso &c : casos) {
        progEje = c.modo;
        EXPECT_TRUE(carga(f).empty()) << c.modo;
        std::vector<std::string> inf;
        EXPECT_EQ(texto(5, &inf), c.t5) << c.modo;
        EXPECT_EQ(inf.empty(), *c.t5 != '\0') << c.modo;
        if (*c.t5 == '\0') {
            ASSERT_EQ(inf.size(), 1u);
            EXPECT_NE(inf[0].find("Falta texto 5"), std::string::npos);
        }
        EXPECT_EQ(texto(6), c.t6) << c.modo;
        EXPECT_EQ(texto(7), c.t7) << c.modo;
        EXPECT_EQ(texto(8), c.t8) << c.modo;
    }
    progEje = 2;
    carga(f);
    EXPECT_EQ(tu_num_textos(), 85);
}

// A text read on every request lives in one buffer; a /C text is read once
// and then kept, even when the file changes under it.
TEST_F(TextosUni, BufferCompartidoYTextoConservado)
{
    carga(".1\nprimero\n.2\nsegundo\n.3 /C\nguardado\n");
    const char *a = tu_texto(1);
    const char *b = tu_texto(2);
    EXPECT_EQ(a, b);
    EXPECT_STREQ(a, "segundo");
    const char *c1 = tu_texto(3);
    EXPECT_STREQ(c1, "guardado");
    EXPECT_NE(c1, a);
    // Overwrite the text's bytes in the open file: a kept text is not read again.
    FILE *f = fopen(unidad.en("usr/VELK/BRALDEN/PRUSP.MSG").c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    fseek(f, (long)strlen(".1\nprimero\n.2\nsegundo\n.3 /C\n"), SEEK_SET);
    fputs("GUARDADO", f);
    fclose(f);
    EXPECT_EQ(tu_texto(3), c1);
    EXPECT_STREQ(tu_texto(3), "guardado");
}

// A later declaration of the same number replaces the earlier; "." alone
// ends the index; comments and text lines are not declarations.
TEST_F(TextosUni, FinDelIndiceYRedeclaracion)
{
    carga("; comentario\n.4\nviejo\n.4\nnuevo\n.texto suelto\nno es texto\n.\n.9\ntras el fin\n");
    EXPECT_EQ(texto(4), "nuevo");
    std::vector<std::string> inf;
    EXPECT_EQ(texto(9, &inf), "");
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_NE(inf[0].find("Falta texto 9"), std::string::npos);
}

// Bad declarations: numbers outside the slots are reported and skipped
// (never written outside the index), unknown parameters warned about.
TEST_F(TextosUni, DeclaracionesErroneas)
{
    auto inf = carga(".201\nfuera\n.-3\nnegativo\n.0\ncero\n.7 /X /C\ncon aviso\n.8\nbien\n");
    int fuera = 0, desconocido = 0;
    for (const std::string &t : inf) {
        if (t.find("nT <= s_tuNTextos") != std::string::npos) fuera++;
        if (t.find("textuni: parametro /X desconocido") != std::string::npos) desconocido++;
    }
    EXPECT_EQ(fuera, 2);
    EXPECT_EQ(desconocido, 1);
    EXPECT_EQ(texto(7), "con aviso");
    EXPECT_EQ(texto(8), "bien");
    // Asking outside the slots gives the empty text after the report.
    std::vector<std::string> r;
    EXPECT_EQ(texto(201, &r), "");
    EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(texto(0, &r), "");
    EXPECT_EQ(r.size(), 1u);
    EXPECT_EQ(texto(200, &r), "");   // the last slot exists: not declared here
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NE(r[0].find("Falta texto 200"), std::string::npos);
}

// Line ends: only a real one is dropped; long lines are read whole and cut,
// so the next declaration is still found; Ctrl-Z ends the file.
TEST_F(TextosUni, FinalesDeLineaYLineasLargas)
{
    const std::string largo(300, 'x');
    carga(".1\r\ncrlf\r\n.2\nlf\n.3\n" + largo + "\n.4 /C\n" + largo + "\r\n." + std::string(250, ' ') +
          "5\nperdido\n.6\n\n.7\nsin fin\x1A.8\nnada\n");
    EXPECT_EQ(texto(1), "crlf");
    EXPECT_EQ(texto(2), "lf");
    EXPECT_EQ(texto(3), std::string(119, 'x'));
    EXPECT_EQ(texto(4), std::string(119, 'x'));
    EXPECT_EQ(texto(6), "");
    EXPECT_EQ(texto(7), "sin fin");
    std::vector<std::string> r;
    EXPECT_EQ(texto(8, &r), "");
    EXPECT_EQ(r.size(), 1u);
    // A text on the last line of the file, without a line end, keeps its
    // last character.
    carga(".1\nultimo");
    EXPECT_EQ(texto(1), "ultimo");
}

// A declaration on the file's last line has no text: the read is reported.
TEST_F(TextosUni, DeclaracionSinTexto)
{
    carga(".1\n.2");
    std::vector<std::string> r;
    EXPECT_EQ(texto(2, &r), "");
    EXPECT_EQ(r.size(), 1u);
}

// The installed Spanish file: text 2 in every kind of program.
TEST_F(TextosUni, FicheroInstalado)
{
    for (int16_t modo : {1, 2, 3, 5}) {
        progEje = modo;
        EXPECT_TRUE(prueba_informes([] { tu_carga(TU_NOMBRE_UNI, 0); }).empty()) << modo;
        EXPECT_EQ(texto(2), "Grupo") << modo;
        EXPECT_EQ(texto(24), " F.Tot.: 0 cm.") << modo;
    }
    progEje = 1;
    tu_carga(TU_NOMBRE_UNI, 0);
    EXPECT_EQ(texto(190), "Torsiones");
    EXPECT_EQ(texto(197), "%s c/%s");
}

TEST_F(TextosUni, ClavesYMensajes)
{
    EXPECT_STREQ(tu_clave_mensaje(238), "#238#");
    EXPECT_STREQ(tu_clave_mensaje(0), "#0#");
    // Formatting is cut to extra + the format's length.
    char *m = tu_mensaje_printf("ab%s", 2, "123456");
    EXPECT_STREQ(m, "ab123");
    msg_libera(m);
    m = tu_mensaje_printf("%d-%d", 10, 12, 34);
    EXPECT_STREQ(m, "12-34");
    msg_libera(m);
    // The warning names the catalog's title text and the formatted text.
    // No progress record (what the floor reader gets from its loader): the
    // same warning alone, no internal error before it.
    for (progreso_t *p : {reinterpret_cast<progreso_t *>(1), static_cast<progreso_t *>(nullptr)}) {
        auto inf = prueba_informes([p] { tu_aviso(p, "obra %s", "X"); });
        ASSERT_EQ(inf.size(), 1u);
        EXPECT_NE(inf[0].find("Aviso del programa de forjados: obra X"), std::string::npos) << inf[0];
        inf = prueba_informes([p] { tu_aviso_n(p, "grupo %d", 5, 7); });
        ASSERT_EQ(inf.size(), 1u);
        EXPECT_NE(inf[0].find("grupo 7"), std::string::npos) << inf[0];
    }
}

// File names: every language, the buffer's size respected, bad arguments.
TEST_F(TextosUni, NombresDeFichero)
{
    const char *suf[] = {"SP", "FR", "PO", "CA", "IT", "BR", "AR", "MX"};
    char ruta[IDI_MAX_RUTA];
    for (int i = 0; i < 8; i++) {
        idi_nombre_fichero("UNI", "MSG", i, ruta, sizeof ruta);
        EXPECT_EQ(std::string(ruta), std::string("\\USR\\VELK\\BRALDEN\\UNI") + suf[i] + ".MSG");
    }
    char corto[12];
    std::memset(corto, '#', sizeof corto);
    char guarda[4] = {'g', 'g', 'g', 'g'};
    idi_nombre_fichero("UNI", "MSG", 0, corto, 8);
    EXPECT_STREQ(corto, "\\USR\\VE");
    EXPECT_EQ(corto[8], '#');
    EXPECT_EQ(guarda[0], 'g');
    auto r = prueba_informes([&] { idi_nombre_fichero("DEMASIADO", "MSG", 8, ruta, sizeof ruta); });
    EXPECT_EQ(r.size(), 2u);   // the long name, then the language
    EXPECT_STREQ(ruta, "\\USR\\VELK\\BRALDEN\\DEMASIADOSP.MSG");
}

}  // namespace
