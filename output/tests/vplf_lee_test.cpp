// Tests of the plot-file readers and tools: every prefix of a valid file and
// files with a corrupted code byte refused by each of them without reading
// past the end, the outline of blocks and files, the move of a block in
// place, the scaled copy, titles and text variables.
#include "vplf_lee.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"
#include "velkspy.h"
#include "vplrect.h"

using ::testing::ElementsAre;

namespace {

// Writes small plot files through the drawing calls, then hands the same files to the readers and
// tools and compares what comes back. Two helpers carry the damage tests: one builds a complete
// file and notes where its records start, the other runs the tools over whatever now stands at
// that path. The remaining tests draw a few records, close or flush the output so that the bytes
// are on disk, and check limits, vertices, raw bytes or texts. They share fixed paths, so each
// output created or file written replaces the previous drawing.
const char *const PLANO = "/usr/VELK/PLANOS/OBRA/P.FPL";
// The same file as seen by the test helpers: the plot calls take the path with the leading slash,
// while lee, escribe and unidad.en take this one.
const char *const PLANO_LINUX = "usr/VELK/PLANOS/OBRA/P.FPL";
const char *const COPIA = "/usr/VELK/PLANOS/OBRA/C.FPL";
const char *const COPIA_LINUX = "usr/VELK/PLANOS/OBRA/C.FPL";

// Holds the two helpers that work as a pair on PLANO: fichero_completo leaves a valid file there,
// a test may overwrite it with damaged bytes, and aceptan then judges what it finds.
class LectoresPlanos : public PruebaSalidas {
protected:
    // A file with a record of every kind; the offsets of the record codes in *codigos.
    std::string fichero_completo(std::vector<size_t> *codigos = nullptr)
    {
        vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
        FILE *f = s->vplan_file->m_file;
        std::vector<size_t> c;
        // Called before a record is written, so the position it stores is that of the record's
        // code byte. The flush comes first so that the earlier records have left the buffer.
        auto marca = [&] { fflush(f); c.push_back(size_t(ftell(f))); };
        marca(); vplan_graba_cadena(s, "TITULO");
        marca(); vplan_define_capa(s, 255, "CAPA", 2, 5, 1, 3);
        marca(); vplan_atributos(s, 9, 1, 3, 4, 2, 1);
        marca(); vplan_pon_capa(s, 1);
        marca(); vplan_comienza_bloque(s);
        marca(); vplan_linea(s, 1, 2, 100, -3);
        marca(); vplan_circulo(s, 1, 1, 0.5);
        marca(); vplan_arco(s, 0, 0, 1, 0, 0, 1);
        marca(); vplan_solido(s, 0, 0, 1, 0, 1, 1, 0, 1, CIERTO);
        marca(); vplan_comienza_polilinea(s);
        marca(); vplan_vertice(s, 2, 2);
        marca(); vplan_termina_polilinea(s);
        marca(); vplan_texto_con_longitud(s, "@VAR", 1, 2, 5, 0.03, 0.02, 0.0, 1.0, 0.1);
        marca(); vplan_texto_con_clave(s, "U", 1, 2, 3, 0.01, 0.01, 1.0, 0.0, 0, "CLAVE", 0.25, -0.25);
        marca(); vplan_graba_total(s, 0, 12.5);
        marca(); vplan_termina_bloque(s);
        // One mark more than there are records: closing the output writes the end code here. A
        // caller that wants record codes alone has to drop this last entry.
        marca();
        vplan_cierra_salida(s);
        if (codigos) *codigos = c;
        return lee(PLANO_LINUX);
    }

    // Runs every whole-file reader and tool on the file; how many accepted it.
    int aceptan()
    {
        // Counts three results: the limits, the search for text variables and the scaled copy. The
        // drawing, the plain copy and the title reader run as well, but their outcome is not
        // counted, so a complete file scores 3 and a refused one 0.
        int n = 0;
        prueba_informes([&] {
            envolvente_t pol;
            mt_envolvente_inicializa(&pol);
            if (vplan_limites_plano(PLANO, 1, 0, NULL, NULL, &pol, 1, 0, NULL)) n++;
            mt_envolvente_libera(&pol);
            // The search appends to the list it is given, so it starts from zero and NULL. The
            // list is released whether the file was accepted or not.
            int16_t num = 0;
            char **nuevos = NULL;
            if (vplf_busca_textos_variables(PLANO, 0, NULL, &num, &nuevos)) n++;
            cad_libera_lineas(num, nuevos);
            if (vplf_copia_escalada(PLANO, COPIA, 2.0)) n++;
            // From here on the calls are made for the reading itself: damaged data must not take
            // them past the end, and what they return or draw is not compared.
            vplan_salida_t *l = vplan_crea_salida_limites();
            totales_t tot = {};
            vplan_dibuja_plano(l, PLANO, 0, 0, NULL, &tot, 0, 0, 0, 1, 0, 1, FALSO, NULL, NULL);
            mem_free(tot.totales);
            vplan_cierra_salida(l);
            vplan_salida_t *destino = vplan_crea_salida_fpl("/usr/VELK/PLANOS/OBRA/D.FPL");
            vplan_copia_plano(destino, PLANO, 0, 0, 1, 0, 1);
            vplan_cierra_salida(destino);
            BOOL fin = FALSO;
            char *t = vplf_lee_titulo(PLANO, &fin);
            if (t) cad_libera(t);
        }, 1000);
        return n;
    }
};

TEST_F(LectoresPlanos, ElFicheroCompletoSeAcepta)
{
    fichero_completo();
    EXPECT_EQ(aceptan(), 3);
}

TEST_F(LectoresPlanos, CadaPrefijoSeRechaza)
{
    std::string f = fichero_completo();
    // Starts with the empty file and stops one byte short of the whole one, so even a file that
    // lacks just its last byte has to be refused.
    for (size_t k = 0; k < f.size(); k++) {
        escribe(PLANO_LINUX, f.substr(0, k));
        EXPECT_EQ(aceptan(), 0) << "prefijo de " << k << " bytes";
        // A refused scaled copy must leave no output behind. One left by a shorter prefix would
        // also show up here.
        EXPECT_FALSE(std::filesystem::exists(unidad.en(COPIA_LINUX))) << k;
    }
}

TEST_F(LectoresPlanos, UnCodigoCorruptoSeRechaza)
{
    std::vector<size_t> codigos;
    std::string f = fichero_completo(&codigos);
    codigos.pop_back();   // the end code: a corrupted one is a missing one
    for (size_t i : codigos) {
        // Works on a fresh copy each time, so exactly one code is wrong and the refusal can be
        // traced to that record.
        std::string d = f;
        d[i] = char(0x10);
        escribe(PLANO_LINUX, d);
        EXPECT_EQ(aceptan(), 0) << "codigo en " << i;
    }
    // Any byte changed: never a read past the end, whatever is accepted.
    for (size_t i = 0; i < f.size(); i++) {
        for (int v : {0x00, 0xFF, 0x80}) {
            std::string d = f;
            d[i] = char(v);
            escribe(PLANO_LINUX, d);
            // The count is ignored on purpose: a changed byte may fall inside a coordinate or a
            // text and leave a file that is still well formed.
            aceptan();
        }
    }
}

TEST_F(LectoresPlanos, ContornoDeUnaLinea)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_linea(s, 0, 0, 1, 2);
    vplan_cierra_salida(s);
    envolvente_t pol;
    mt_envolvente_inicializa(&pol);
    EXPECT_EQ(vplan_limites_plano(PLANO, 1, 0, NULL, NULL, &pol, 1, 0, NULL), CIERTO);
    // With 1 after the outline argument the limits are filled in and no vertices are made; the
    // polygon test below passes 0 there and gets them. Limits are in ten-thousandths of a drawing
    // unit, so the end point (1, 2) gives 10000 and 20000.
    EXPECT_EQ(pol.numVertices, 0);
    EXPECT_EQ(std::vector<int32_t>({pol.xmin, pol.ymin, pol.xmax, pol.ymax}), std::vector<int32_t>({0, 0, 10000, 20000}));
    // Turned a quarter about the origin.
    EXPECT_EQ(vplan_limites_plano_transformado(PLANO, 1, 0, NULL, NULL, &pol, 1, 0, NULL, 0, 0, 0, 1, 1), CIERTO);
    // The quarter turn sends (1, 2) to (-2, 1). The outline is reused from the call above, so
    // these values also show that the old limits are replaced: xmax falls from 10000 to 0.
    EXPECT_EQ(std::vector<int32_t>({pol.xmin, pol.ymin, pol.xmax, pol.ymax}), std::vector<int32_t>({-20000, 0, 0, 10000}));
    mt_envolvente_libera(&pol);
}

// A drawing with no area (one straight line, points on one line, a single
// point) still has a polygon outline: the rectangle of its limits, one unit
// wider where it has no width, counter-clockwise.  It used to fail the
// three-vertex check and end the program.
TEST_F(LectoresPlanos, ContornoPoligonalDeUnDibujoSinArea)
{
    struct Caso {
        const char *nombre;
        std::vector<double> lineas;   // x1 y1 x2 y2 of each line
        std::vector<int32_t> vertices;   // expected, in order
    };
    // A direction without width grows by one unit on both sides: the horizontal line at y 0
    // becomes -1 to 1, and the vertical one at x 1 becomes 9999 to 10001. The diagonal and the
    // aligned points have width both ways and keep their exact limits.
    const std::vector<Caso> casos = {
        {"horizontal", {0, 0, 0.2, 0}, {0, -1, 2000, -1, 2000, 1, 0, 1}},
        {"vertical", {1, 0, 1, 0.5}, {9999, 0, 10001, 0, 10001, 5000, 9999, 5000}},
        {"diagonal", {0, 0, 1, 2}, {0, 0, 10000, 0, 10000, 20000, 0, 20000}},
        {"alineados", {0, 0, 0.1, 0.1, 0.1, 0.1, 0.3, 0.3}, {0, 0, 3000, 0, 3000, 3000, 0, 3000}},
        {"punto", {0.5, 0.5, 0.5, 0.5}, {4999, 4999, 5001, 4999, 5001, 5001, 4999, 5001}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
        // Takes four numbers per line; the i + 3 bound stops before an incomplete group.
        for (size_t i = 0; i + 3 < c.lineas.size(); i += 4)
            vplan_linea(s, c.lineas[i], c.lineas[i + 1], c.lineas[i + 2], c.lineas[i + 3]);
        vplan_cierra_salida(s);
        envolvente_t pol;
        mt_envolvente_inicializa(&pol);
        std::vector<std::string> cajas;
        BOOL ok = FALSO;
        cajas = prueba_informes([&] { ok = vplan_limites_plano(PLANO, 1, 0, NULL, NULL, &pol, 0, 0, NULL); });
        // The streamed text is evaluated on failure alone, so front() is not called on an empty
        // list.
        EXPECT_TRUE(cajas.empty()) << cajas.front();
        ASSERT_EQ(ok, CIERTO);
        std::vector<int32_t> v;
        for (int32_t i = 0; i < pol.numVertices; i++) {
            v.push_back(pol.vertice[i].x);
            v.push_back(pol.vertice[i].y);
        }
        EXPECT_EQ(v, c.vertices);
        // In counter-clockwise order from the lower left, the third vertex is the opposite corner,
        // so elements 0, 1 and 4, 5 of the flat list are the limits.
        EXPECT_EQ(std::vector<int32_t>({pol.xmin, pol.ymin, pol.xmax, pol.ymax}),
                  std::vector<int32_t>({c.vertices[0], c.vertices[1], c.vertices[4], c.vertices[5]}));
        mt_envolvente_libera(&pol);
    }
}

TEST_F(LectoresPlanos, BloquesVaciosYConCoordenadasLargas)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_comienza_bloque(s);
    vplan_termina_bloque(s);
    vplan_comienza_bloque(s);
    vplan_linea(s, 100, 0, 101, 1);                                 // long form
    vplan_texto_con_clave(s, "K", 1, 0, 1, 1, 1, 1, 0, 0, "C", 0.5, 0);   // length 0.5
    vplan_termina_bloque(s);
    envolvente_t pol;
    mt_envolvente_inicializa(&pol);
    // Blocks are numbered from 0 and can be explored while the output is still open. The first one
    // is empty, so there is nothing to outline and the answer is FALSO, without being an error.
    EXPECT_EQ(vplan_explora_bloque(s, 0, 1, 0, NULL, NULL, &pol, 0, 0, NULL), FALSO);
    EXPECT_EQ(vplan_explora_bloque(s, 1, 1, 0, NULL, NULL, &pol, 0, 0, NULL), CIERTO);
    EXPECT_GE(pol.numVertices, 3);
    double x0, y0, x1, y1;
    vplan_limites_bloque(s, 1, 1, 0, NULL, NULL, &x0, &y0, &x1, &y1, 0);
    // The left limit 1.5 equals the text's x of 1 plus its key offset of 0.5; the right limit 101
    // comes from the line. After the move by 2 both limits grow by 2, which would not hold if the
    // offset had been moved too.
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({1.5, 0, 101, 1}));
    // Moved in place: positions change, the key offset stays.
    EXPECT_EQ(vplan_desplaza_bloque(s, 1, 2, 0), CIERTO);
    vplan_limites_bloque(s, 1, 1, 0, NULL, NULL, &x0, &y0, &x1, &y1, 0);
    EXPECT_EQ(std::vector<double>({x0, y0, x1, y1}), std::vector<double>({3.5, 0, 103, 1}));
    // A block still open or beyond the table is refused.
    EXPECT_EQ(prueba_informes([&] { EXPECT_EQ(vplan_desplaza_bloque(s, 5, 1, 1), FALSO); }).size(), 1u);
    mt_envolvente_libera(&pol);
    vplan_cierra_salida(s);

    FILE *f = fopen(unidad.en(PLANO_LINUX).c_str(), "rb");
    // The empty block takes two bytes and the start of the second block one, so the next byte is
    // the code of the line.
    fseek(f, 3, SEEK_SET);   // after FD FE FD
    BYTE c;
    BOOL fin;
    ASSERT_EQ(vplf_lee_codigo(f, &c, &fin), 1);
    ASSERT_EQ(c, VPLF_LINEA);
    double v[4];
    // The reader returns the bytes it consumed. Each coordinate has its own form: 102 and 103 take
    // seven bytes each, 0 and 1 take three, twenty in all.
    EXPECT_EQ(vplf_lee_linea(f, &v[0], &v[1], &v[2], &v[3]), 7 + 3 + 7 + 3);
    EXPECT_EQ(std::vector<double>(v, v + 4), std::vector<double>({102, 0, 103, 1}));
    ASSERT_EQ(vplf_lee_codigo(f, &c, &fin), 1);
    double x, y, dx, dy;
    // Fields that are not wanted are passed as NULL. The position read is 1 + 2 = 3, while the key
    // offset is still the 0.5 that was written.
    EXPECT_GT(vplf_lee_texto_con_clave(f, NULL, &x, &y, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &dx, &dy, NULL), 0);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(dx, 0.5);
    fclose(f);
}

TEST_F(LectoresPlanos, UnMovimientoQueCambiaLaFormaNoEscribeNada)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_comienza_bloque(s);
    // This line could be moved without trouble and comes first, so a move that wrote as it went
    // would already have changed it when the second line was refused.
    vplan_linea(s, 0, 0, 1, 1);
    vplan_linea(s, 83.88, 0, 1, 1);   // short form; moved by 1 it would need the long one
    vplan_termina_bloque(s);
    // The file is read back through another handle, which cannot see bytes still held in this
    // one's buffer. The flush after the move serves the same end: a stray write would otherwise
    // stay hidden.
    fflush(s->vplan_file->m_file);
    std::string antes = lee(PLANO_LINUX);
    auto cajas = prueba_informes([&] { EXPECT_EQ(vplan_desplaza_bloque(s, 0, 1, 0), FALSO); });
    EXPECT_EQ(cajas.size(), 1u);
    fflush(s->vplan_file->m_file);
    EXPECT_EQ(lee(PLANO_LINUX), antes);
    vplan_cierra_salida(s);
}

TEST_F(LectoresPlanos, CopiaALaMitadReabiertaYAmpliada)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_define_capa(s, 255, "UNO", 1, 1, 0, 0);
    vplan_define_capa(s, 255, "DOS", 1, 1, 0, 0);
    vplan_comienza_bloque(s);
    vplan_linea(s, 2, 4, 6, 8);
    vplan_circulo(s, 2, 2, 1);
    // The scale divides positions and letter sizes, so 0.02 becomes 0.01. The direction and the
    // negative length of -1.0 must come through unchanged.
    vplan_texto_con_longitud(s, "T", 2, 2, 1, 0.02, 0.02, 0, 1, -1.0);
    vplan_termina_bloque(s);
    vplan_cierra_salida(s);
    ASSERT_TRUE(vplan_copia_plano_reducido(PLANO, COPIA, 2.0));
    std::string c = lee(COPIA_LINUX);
    // The last twelve bytes are the end code, the little-endian offset of the one block, four
    // bytes taken from the copy itself and so not checked here, a two-byte block count of 1 and a
    // one-byte layer count of 2.
    EXPECT_EQ(c.substr(c.size() - 12), hex("FF") + le32(uint32_t(c.find(char(0xFD)))) + c.substr(c.size() - 7, 4) + hex("01 00 02"));

    FILE *f = fopen(unidad.en(COPIA_LINUX).c_str(), "rb");
    // Skips the block's start code. From there the reads must follow the order of writing, a code
    // and then its record, since each one leaves the file at the start of the next.
    fseek(f, long(c.find(char(0xFD)) + 1), SEEK_SET);
    BYTE cod;
    BOOL fin;
    double v[4], x, y, alto, ancho, co, se, lon;
    vplf_lee_codigo(f, &cod, &fin);
    vplf_lee_linea(f, &v[0], &v[1], &v[2], &v[3]);
    EXPECT_EQ(std::vector<double>(v, v + 4), std::vector<double>({1, 2, 3, 4}));
    vplf_lee_codigo(f, &cod, &fin);
    vplf_lee_circulo(f, &v[0], &v[1], &v[2]);
    EXPECT_EQ(v[2], 0.5);
    vplf_lee_codigo(f, &cod, &fin);
    char *t = NULL;
    vplf_lee_texto(f, &t, &x, &y, NULL, &alto, &ancho, &co, &se, &lon, NULL);
    EXPECT_EQ(prueba_toma(t), "T");
    EXPECT_EQ(alto, 0.01);
    EXPECT_EQ(se, 1.0);
    EXPECT_EQ(lon, -1.0);
    fclose(f);

    // Reopened, the copy goes on numbering its layers after the copied ones.
    s = vplan_crea_salida_fichero(COPIA, "r+b");
    ASSERT_NE(s, nullptr);
    // Layers count from 1 and blocks from 0, so after two copied layers and one copied block the
    // new ones are 3 and 1. Closing then has to rewrite the final counts as 2 blocks and 3 layers.
    EXPECT_EQ(vplan_define_capa(s, 255, "TRES", 1, 1, 0, 0), 3);
    EXPECT_EQ(vplan_comienza_bloque(s), 1);
    vplan_termina_bloque(s);
    vplan_cierra_salida(s);
    EXPECT_EQ(lee(COPIA_LINUX).substr(lee(COPIA_LINUX).size() - 3), hex("02 00 03"));

    // The divisor must be finite and above zero. NaN needs its own case because every ordered
    // comparison with it is false, so a test for d <= 0 alone would let it through.
    for (double d : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_EQ(prueba_informes([&] { EXPECT_FALSE(vplan_copia_plano_reducido(PLANO, COPIA, d)); }).size(), 1u) << d;
}

TEST_F(LectoresPlanos, Titulos)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_graba_cadena(s, "OCHOCARS");
    vplan_linea(s, 0, 0, 1, 1);
    vplan_cierra_salida(s);
    size_t largo = lee(PLANO_LINUX).size();
    // Starts as CIERTO so that the check below proves a successful read clears it.
    BOOL error = CIERTO;
    EXPECT_EQ(prueba_toma(vplan_lee_descripcion(PLANO, &error)), "OCHOCARS");
    EXPECT_EQ(error, FALSO);
    // The title is replaced inside the space it already has, eight characters here: a shorter one
    // is padded with blanks, a longer one is cut, and the file keeps its size because the records
    // behind it must not shift.
    EXPECT_TRUE(vplan_cambia_descripcion(PLANO, "AB"));
    EXPECT_EQ(prueba_toma(vplan_lee_descripcion(PLANO, &error)), "AB      ");
    EXPECT_TRUE(vplan_cambia_descripcion(PLANO, "QUINCECARACTERS"));
    EXPECT_EQ(prueba_toma(vplan_lee_descripcion(PLANO, &error)), "QUINCECA");
    EXPECT_EQ(lee(PLANO_LINUX).size(), largo);

    s = vplan_crea_salida_fpl(PLANO);
    vplan_linea(s, 0, 0, 1, 1);
    vplan_cierra_salida(s);
    std::string sin = lee(PLANO_LINUX);
    // A file without a title yields this literal text, not a null pointer. There is no space to
    // write a new title into, so the change is refused and the file stays byte for byte the same.
    EXPECT_EQ(prueba_toma(vplan_lee_descripcion(PLANO, &error)), "<NULL>");
    EXPECT_FALSE(vplan_cambia_descripcion(PLANO, "X"));
    EXPECT_EQ(lee(PLANO_LINUX), sin);
}

TEST_F(LectoresPlanos, VariablesDeTexto)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_texto(s, "@Obra", 0, 0, 1, 1, 1, 1, 0, 0);
    vplan_texto_con_clave(s, "@OBRA", 0, 0, 1, 1, 1, 1, 0, 0, "K", 0, 0);
    // A lone @ carries no name and must not be collected.
    vplan_texto(s, "@", 0, 0, 1, 1, 1, 1, 0, 0);
    vplan_texto(s, "@Fecha", 0, 0, 1, 1, 1, 1, 0, 0);
    vplan_texto(s, "@Escala", 0, 0, 1, 1, 1, 1, 0, 0);
    vplan_cierra_salida(s);
    const char *conocidos[] = {"escala"};
    int16_t n = 0;
    char **nuevos = NULL;
    EXPECT_TRUE(vplan_busca_campos(PLANO, 1, conocidos, &n, &nuevos));
    // Five texts leave two names: the second spelling of Obra is a repeat, the lone @ is skipped
    // and Escala is known despite its capital. The names come without the @, in order of first
    // appearance.
    ASSERT_EQ(n, 2);
    EXPECT_STREQ(nuevos[0], "Obra");
    EXPECT_STREQ(nuevos[1], "Fecha");
    cad_libera_lineas(n, nuevos);
}

TEST_F(LectoresPlanos, LaBusquedaDeVariablesNoDistingueMayusculas)
{
    // The file's own scan: a known name in another case is known, and the
    // same name in two cases is collected once, as first written.
    vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
    vplan_texto(s, "@escala", 0, 0, 1, 1, 1, 1, 0, 0);
    vplan_texto(s, "@Planta", 0, 0, 1, 1, 1, 1, 0, 0);
    // A keyed text goes through a different record from the plain ones, so this also checks that
    // repeats are caught across both kinds.
    vplan_texto_con_clave(s, "@PLANTA", 0, 0, 1, 1, 1, 1, 0, 0, "K", 0, 0);
    vplan_texto(s, "@planta", 0, 0, 1, 1, 1, 1, 0, 0);
    vplan_cierra_salida(s);
    const char *conocidos[] = {"ESCALA"};
    int16_t n = 0;
    char **nuevos = NULL;
    EXPECT_TRUE(vplf_busca_textos_variables(PLANO, 1, conocidos, &n, &nuevos));
    ASSERT_EQ(n, 1);
    EXPECT_STREQ(nuevos[0], "Planta");
    // A second scan adds nothing: the collected names count as found.
    EXPECT_TRUE(vplf_busca_textos_variables(PLANO, 0, NULL, &n, &nuevos));
    ASSERT_EQ(n, 2);   // "escala" is new without the known list; "Planta" is not again
    EXPECT_STREQ(nuevos[1], "escala");
    // Both scans filled the same list, so it is released once, with the final count.
    cad_libera_lineas(n, nuevos);
}

}  // namespace
