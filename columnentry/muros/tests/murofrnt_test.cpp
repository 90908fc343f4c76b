// The wall model file: what each version holds, the golden bytes of a
// one-wall file, the queries, and damaged, foreign or inconsistent files
// refused with one warning and nothing kept.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "murofrnt.h"
#include "plano2d.h"
#include "prueba_informes.h"
#include "prueba_murofrnt.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

using prueba_mur::contenedor_cuadrado;
using prueba_mur::modelo;
using prueba_mur::mur;

// Parses the bytes from memory under the name OBRA.MUR, the name rehusado later looks for in the
// warning. A list that comes back belongs to the caller, who frees it with murofrnt_libera.
lista_murofrnt *lee(const std::string &bytes)
{
    return murofrnt_lee_memoria((const unsigned char *)bytes.data(), bytes.size(), "OBRA.MUR");
}

// Refused: NULL, and exactly one warning that names the file.
void rehusado(const std::string &bytes, const std::string &por)
{
    // The pointer starts at address 1, which no real list can have, so a call that never assigned
    // it cannot pass for the expected NULL.
    lista_murofrnt *l = reinterpret_cast<lista_murofrnt *>(1);
    const std::vector<std::string> cajas = prueba_informes([&] { l = lee(bytes); });
    EXPECT_EQ(l, nullptr) << por;
    ASSERT_EQ(cajas.size(), 1u) << por;
    EXPECT_NE(cajas[0].find("OBRA.MUR"), std::string::npos) << por << ": " << cajas[0];
    // A list accepted against expectation is freed here so that the failed check does not also
    // leak it. The starting value 1 must not reach murofrnt_libera, hence the second condition.
    if (l != nullptr && l != reinterpret_cast<lista_murofrnt *>(1)) murofrnt_libera(l);
}

// Both accessors return pointers into the list, so they are valid only until murofrnt_libera and
// must not be freed by the tests.
const contenedor *cont(const lista_murofrnt *l, uint32_t i)
{
    return (const contenedor *)arr_GetPuntero(l->contenedores, i);
}
const muro_frnt *pieza(const lista_murofrnt *l, uint32_t i, uint32_t j)
{
    return (const muro_frnt *)arr_GetPuntero(cont(l, i)->muros, j);
}

// The valid starting point of most tests: container 7 with its piece on floor 2, and 36 variables.
// Tests change one thing in it, so a refusal can be put down to that change.
modelo un_muro(void)
{
    modelo m;
    m.contenedores.push_back(contenedor_cuadrado(7, 2));
    m.numvar = 36;
    return m;
}

TEST(ModeloMuros, UnFicheroDeVersionCeroTomaLosValoresPorDefecto)
{
    // A version 0 file stores no code, so the reader must take it from the settings. The value is
    // set before the read, and the norma check below expects this same 3.
    Internacional.norma = 3;
    modelo m = un_muro();
    m.contenedores[0].muros[0].tipo = MURO_FABRICA;   // not stored before version 5
    lista_murofrnt *l = lee(mur(m, 0));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->asigCCE->numCCE, 1);
    EXPECT_EQ(l->asigCCE->tipoCCE[0], -1);
    EXPECT_EQ(arr_GetNumElementos(l->empujes), 0u);
    EXPECT_EQ(l->norma, 3);
    ASSERT_NE(l->opcMurFab, nullptr);
    EXPECT_DOUBLE_EQ(l->opcMurFab->modulo_elasticidad, 100000.0);
    EXPECT_STREQ(cont(l, 0)->nombre, "sin identificar");
    // The model puts the piece on floor 2, but version 0 does not carry the floor, so 0 is read.
    // The name is replaced by a default in the same way.
    EXPECT_EQ(pieza(l, 0, 0)->planta, 0);
    EXPECT_EQ(pieza(l, 0, 0)->datos->tipo, MURO_HA_SOTANO);
    EXPECT_EQ(pieza(l, 0, 0)->contenedor, cont(l, 0));
    EXPECT_EQ(l->numvar, 0u);
    EXPECT_FALSE(empmu_hay_empujes(pieza(l, 0, 0)->datos->empujes));
    murofrnt_libera(l);
}

TEST(ModeloMuros, UnFicheroDeVersionCincoGuardaCasosOpcionesYTipo)
{
    modelo m = un_muro();
    m.tipos = {-1, -1, -1};
    m.norma = 4;
    // This differs from the default of 100000 that the version 0 test sees, so a reader that
    // ignored the stored options would be noticed.
    m.fabrica[0] = 55000;
    m.contenedores[0].muros[0].tipo = MURO_FABRICA;
    lista_murofrnt *l = lee(mur(m, 5));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->asigCCE->numCCE, 3);
    for (int i = 0; i < 3; i++) EXPECT_EQ(l->asigCCE->tipoCCE[i], -1);
    EXPECT_EQ(l->norma, 4);
    EXPECT_DOUBLE_EQ(l->opcMurFab->modulo_elasticidad, 55000.0);
    EXPECT_EQ(pieza(l, 0, 0)->datos->tipo, MURO_FABRICA);
    EXPECT_EQ(pieza(l, 0, 0)->planta, 2);
    EXPECT_STREQ(cont(l, 0)->nombre, "M7");
    EXPECT_EQ(l->numvar, 36u);
    murofrnt_libera(l);
}

// A one-wall version-6 file spelled out byte by byte: one container of one
// piece, a one-vertex contour, one triangle.
std::string golden_v6(void)
{
    // Integers are built low byte first whatever the machine: u16(6) gives 06 00, and u32 puts the
    // low half before the high one. Doubles are copied as they lie in memory.
    auto u16 = [](uint16_t v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; };
    auto u32 = [&](uint32_t v) { return u16((uint16_t)v) + u16((uint16_t)(v >> 16)); };
    auto d = [](double v) {
        std::string s(8, '\0');
        memcpy(&s[0], &v, 8);
        return s;
    };
    // One vertex takes 81 bytes: three coordinates (24), six 32-bit integers (24), three doubles
    // (24), a one-byte flag and a last double (8). Only the position and the first integer vary
    // here.
    auto vert = [&](double x, double y, int32_t g0) {
        return d(x) + d(y) + d(0) + u32((uint32_t)g0) + u32(0) + u32(0) + u32(0) + u32(0) + u32(0) + d(0) + d(0) +
               d(0) + std::string(1, '\0') + d(0);
    };
    std::string s;
    // A mode byte, the version, then the signature and a title, each preceded by its 16-bit
    // length.
    s += std::string(1, '\0') + u16(6) + u16(8) + "MuroFrnt" + u16(1) + "T";
    s += std::string(1, '\1');                                   // preprocesado
    // Each set is a type byte followed by a 16-bit number. The first type is -1 with 5, the second
    // 2 with 6, and the test reads them back in that order.
    s += std::string{10, 2, (char)-1} + u16(5) + std::string{2} + u16(6);   // two sets
    // one pressure definition "R": one situation in case 1, fill to level 0
    s += u16(0) + u32(1) + u16(1) + "R" + std::string(1, '\0') + u16(1) + std::string{0, 1, 0, 0};
    // Only the fill flag is set above, so just the fill's five values follow: level 0, drainage
    // 50, densities 2 and 1, and friction angle 30. Rock, water and surcharge store nothing.
    s += d(0) + d(50) + d(2) + d(1) + d(30);
    s += u16(1) + u16(0) + d(1e5) + d(0.2) + d(1.5) + d(200);    // code 1, masonry
    s += u32(1) + u16(9) + u16(2) + "M9";                        // container 9
    s += u32(1) + u32(1) + d(0) + d(0) + d(0) + u32(1) + d(0) + d(0);   // its contour
    s += u32(1) + u16(3) + u16(1) + d(0.1) + d(0.2) + u16(2) + d(7.5);  // one piece
    // The left side points to definition 0 of the list above. All bits set on the right is read as
    // EMPMU_NINGUNO, no pressure on that side.
    s += u16(1) + u32(0) + u32(0xFFFFFFFFu);                      // pressure on the left
    s += u32(1) + u32(1) + vert(0, 0, -4) + u32(1) + d(0) + d(0);  // piece contour
    s += u32(1) + vert(0, 0, 1) + vert(2, 0, 2) + vert(0, 1, 3);   // one triangle
    // First the three corners (0,0), (2,0) and (0,1), then the midpoints of the sides: (1,0),
    // (1,0.5) and (0,0.5). The last of these is what the puntos_aux[2][1] check reads.
    s += d(0) + d(0) + d(2) + d(0) + d(0) + d(1) + d(1) + d(0) + d(1) + d(0.5) + d(0) + d(0.5);
    s += u16(77) + u32(48);
    s += u32(12);   // numvar
    return s;
}

TEST(ModeloMuros, LosBytesDeUnFicheroDeVersionSeisSeLeenCampoACampo)
{
    const std::string g = golden_v6();
    lista_murofrnt *l = lee(g);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->preprocesado);
    EXPECT_EQ(l->asigCCE->numCCE, 2);
    EXPECT_EQ(l->asigCCE->tipoCCE[0], -1);
    EXPECT_EQ(l->asigCCE->hipFront[0], 5);
    EXPECT_EQ(l->asigCCE->tipoCCE[1], 2);
    ASSERT_EQ(arr_GetNumElementos(l->empujes), 1u);
    EXPECT_EQ(l->norma, 1);
    const contenedor *k = cont(l, 0);
    EXPECT_EQ(k->id, 9);
    EXPECT_STREQ(k->nombre, "M9");
    const muro_frnt *m = pieza(l, 0, 0);
    EXPECT_EQ(m->planta, 3);
    EXPECT_EQ(m->datos->tipo, MURO_HA_SOTANO);
    EXPECT_DOUBLE_EQ(m->datos->espesorIzq + m->datos->espesorDer, 0.3);
    EXPECT_EQ(m->datos->indHormigon, 2);
    EXPECT_DOUBLE_EQ(m->datos->dato_adicional, 7.5);
    EXPECT_EQ(m->datos->empujes->indEmpujeIzq, 0u);
    EXPECT_EQ(m->datos->empujes->indEmpujeDer, EMPMU_NINGUNO);
    const contorno_muro *c = (const contorno_muro *)arr_GetPuntero(m->contornos, 0);
    EXPECT_EQ(((const vertice_frnt *)arr_GetPuntero(c->vertices, 0))->gdl[0], -4);   // kept signed
    const triangulo *t = (const triangulo *)arr_GetPuntero(m->triangulos, 0);
    EXPECT_EQ(t->vertices[1].gdl[0], 2);
    EXPECT_DOUBLE_EQ(t->vertices[1].x, 2.0);
    EXPECT_DOUBLE_EQ(t->x2, 2.0);
    EXPECT_DOUBLE_EQ(t->y3, 1.0);
    EXPECT_DOUBLE_EQ(t->puntos_aux[2][1], 0.5);
    EXPECT_EQ(t->codigo, 77);
    EXPECT_EQ(t->pos_esfuerzos, 48);
    EXPECT_EQ(l->numvar, 12u);
    murofrnt_libera(l);
}

TEST(ModeloMuros, ElEscritorDePruebaYElFicheroEnDepuracionDanElMismoModelo)
{
    modelo m = un_muro();
    // The same model written in both forms must give the same list, so the checks do not depend on
    // the flag.
    for (bool debug : {false, true}) {
        lista_murofrnt *l = lee(mur(m, 6, debug));
        ASSERT_NE(l, nullptr) << debug;
        EXPECT_EQ(arr_GetNumElementos(pieza(l, 0, 0)->triangulos), 2u);
        EXPECT_EQ(((const triangulo *)arr_GetPuntero(pieza(l, 0, 0)->triangulos, 1))->pos_esfuerzos, 24);
        EXPECT_EQ(l->numvar, 36u);
        murofrnt_libera(l);
    }
}

TEST(ModeloMuros, CadaPrefijoDeUnFicheroSeRehusaSinDejarNada)
{
    for (bool debug : {false, true}) {
        const std::string bytes = mur(un_muro(), 6, debug);
        // The lengths run from the empty file to the file short of its last byte, so a cut inside
        // any field is tried. The length is passed as the label, to tell which cut failed.
        for (size_t n = 0; n < bytes.size(); n++) rehusado(bytes.substr(0, n), std::to_string(n));
    }
}

TEST(ModeloMuros, FicherosDanadosOAjenosSeRehusan)
{
    struct caso {
        const char *por;
        std::string bytes;
    };
    modelo negativo = un_muro();
    negativo.contenedores[0].muros[0].triangulos[1].pos = -24;
    modelo sin_muros = un_muro();
    sin_muros.contenedores.clear();
    modelo sin_tramos = un_muro();
    sin_tramos.contenedores[0].muros.clear();
    modelo sin_contorno = un_muro();
    sin_contorno.contenedores[0].contornos2d.clear();
    modelo tramo_sin_contorno = un_muro();
    tramo_sin_contorno.contenedores[0].muros[0].contornos.clear();
    modelo contorno_vacio = un_muro();
    contorno_vacio.contenedores[0].muros[0].contornos[0].vertices.clear();
    modelo balasto = un_muro();
    // A marked vertex with this small value makes the file refused. SinMarcaCualquierBalastoVale
    // reads the same value on an unmarked vertex and accepts it, so the limit depends on the mark.
    balasto.contenedores[0].muros[0].contornos[0].vertices[2].marca = true;
    balasto.contenedores[0].muros[0].contornos[0].vertices[2].balasto = 0.0001;
    modelo tipo_cce = un_muro();
    tipo_cce.tipos = {5};
    modelo nueve = un_muro();
    nueve.tipos = std::vector<signed char>(9, -1);
    std::string enorme = mur(un_muro());
    // the container count follows the masonry options
    const size_t pos_cuenta = enorme.find(std::string{1, 0, 0, 0, 7, 0});
    // The bytes searched for are the 32-bit count 1 followed by the container id 7. Setting the
    // count's top byte to 0x40 makes it 0x40000001, over a thousand million containers, which the
    // short file cannot hold.
    enorme[pos_cuenta + 3] = 0x40;
    std::string bool_malo = mur(un_muro());
    // The offset adds up the mode byte, the version, the signature with its length and the title
    // with its length: 1 + 2 + 2 + 8 + 2 + 6 = 21. A value of 2 is neither of the two a BOOL may
    // have.
    bool_malo[1 + 2 + 2 + 8 + 2 + 6] = 2;   // preprocesado
    const caso casos[] = {
        {"version 7", mur(un_muro(), 7)},
        {"firma", mur(un_muro(), 6, false, "MuroFrnX")},
        {"modo", std::string(1, '\2') + mur(un_muro()).substr(1)},
        {"posicion negativa", mur(negativo)},
        {"sin muros", mur(sin_muros)},
        {"sin tramos", mur(sin_tramos)},
        {"sin contorno", mur(sin_contorno)},
        {"tramo sin contorno", mur(tramo_sin_contorno)},
        {"contorno sin vertices", mur(contorno_vacio)},
        {"balasto en vertice marcado", mur(balasto)},
        {"tipo de caso", mur(tipo_cce)},
        {"nueve casos", mur(nueve, 5)},
        {"cuenta enorme", enorme},
        {"BOOL", bool_malo},
    };
    for (const caso &c : casos) rehusado(c.bytes, c.por);
}

TEST(ModeloMuros, SinMarcaCualquierBalastoVale)
{
    modelo m = un_muro();
    m.contenedores[0].muros[0].contornos[0].vertices[2].balasto = 0.0001;
    lista_murofrnt *l = lee(mur(m));
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(murofrnt_comprueba(l));
    murofrnt_libera(l);
}

TEST(ModeloMuros, FaltaElFicheroYElProgramaTermina)
{
    // The threadsafe style runs the test program again for the child process instead of going on
    // from a plain fork, so the exit does not depend on state left by other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A missing file ends the program with code 4, unlike a damaged one read from memory, which
    // gives a warning and NULL.
    EXPECT_EXIT(murofrnt_lee("/usr/VELK/OBRAS/NADA.MUR"), testing::ExitedWithCode(4), "");
}

TEST(ModeloMuros, LeeDeUnFichero)
{
    FILE *f = lc_fopen("/OBRA.MUR", "wb", "prueba", __LINE__);
    const std::string b = mur(un_muro());
    lc_fwrite(b.data(), 1, b.size(), f, "prueba", __LINE__);
    lc_fclose(f);
    lista_murofrnt *l = murofrnt_lee("/OBRA.MUR");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(murofrnt_num_contenedores(l), 1u);
    murofrnt_libera(l);
}

TEST(ModeloMuros, ContenedoresEnUnRangoDePlantas)
{
    modelo m;
    prueba_mur::contenedor a = contenedor_cuadrado(1, 2);
    a.muros.push_back(a.muros[0]);
    a.muros[1].planta = 3;   // two pieces in range: listed once
    // The floors are 2 and 3 for container 1, then 4, 1 and 5 for containers 2, 3 and 4. The range
    // 2 to 4 therefore takes containers 1 and 2, with both ends included.
    m.contenedores = {a, contenedor_cuadrado(2, 4), contenedor_cuadrado(3, 1), contenedor_cuadrado(4, 5)};
    lista_murofrnt *l = lee(mur(m));
    ASSERT_NE(l, nullptr);
    array_t *ids = murofrnt_contenedores_en_plantas(l, 2, 4);
    ASSERT_EQ(arr_GetNumElementos(ids), 2u);
    EXPECT_EQ(arr_GetUShort(ids, 0), 1);
    EXPECT_EQ(arr_GetUShort(ids, 1), 2);
    arr_Destruir(ids);
    ids = murofrnt_contenedores_en_plantas(l, 5, 5);
    ASSERT_EQ(arr_GetNumElementos(ids), 1u);
    EXPECT_EQ(arr_GetUShort(ids, 0), 4);
    arr_Destruir(ids);
    // This call goes from id to position and the next from position to id: container 3 is at
    // position 2, and position 3 holds container 4.
    EXPECT_EQ(murofrnt_pos_contenedor(l, 3), 2u);
    EXPECT_EQ(murofrnt_id_contenedor(l, 3), 4);
    EXPECT_EQ(murofrnt_num_muros(l, 0), 2u);
    array_t *h = murofrnt_hormigones_muros(cont(l, 0));
    // The second piece is a copy of the first with the same concrete, yet two entries are
    // expected: the result has one per piece and does not merge equal ones.
    EXPECT_EQ(arr_GetNumElementos(h), 2u);
    arr_Destruir(h);
    array_t *cc = murofrnt_contornos_contenedor(cont(l, 0));
    EXPECT_EQ(arr_GetNumElementos((const array_t *)arr_GetPuntero(cc, 0)), 4u);
    // Each of the two contour queries has its own release function, and they must not be
    // exchanged.
    murofrnt_libera_contornos(cc);
    array_t *cm = murofrnt_contornos_muros(cont(l, 0));
    EXPECT_EQ(arr_GetNumElementos(cm), 2u);
    murofrnt_libera_contornos_muros(cm);
    murofrnt_libera(l);
}

TEST(ModeloMuros, ElAreaDeUnTrianguloNuncaEsNegativa)
{
    struct caso {
        double a[6];
        double area;
    };
    const caso casos[] = {
        {{0, 0, 2, 0, 0, 1}, 1.0},   // counter-clockwise
        {{0, 0, 0, 1, 2, 0}, 1.0},   // clockwise
        {{0, 0, 1, 1, 2, 2}, 0.0},   // collinear
    };
    for (const caso &c : casos) {
        triangulo t{};
        // For the first case the corners are (0,0), (2,0) and (0,1), with area 2 * 1 / 2 = 1.
        // Reversing the order changes the sign of the cross product but must not change the
        // result.
        t.x1 = c.a[0], t.y1 = c.a[1], t.x2 = c.a[2], t.y2 = c.a[3], t.x3 = c.a[4], t.y3 = c.a[5];
        EXPECT_DOUBLE_EQ(murofrnt_area_triangulo(&t), c.area);
        double x = 0, y = 0;
        EXPECT_TRUE(murofrnt_vertice_triangulo(&t, 1, &x, &y));
        // Vertices are numbered from 0, so index 1 gives the second corner, whose x is the third
        // number of the case.
        EXPECT_EQ(x, c.a[2]);
    }
}

TEST(ModeloMuros, ElPlanoDeUnMuroDejaSuContornoEnSentidoPositivo)
{
    // the square stands in the vertical plane y = 0, given clockwise seen from -y
    modelo m = un_muro();
    m.contenedores[0].contornos3d = {{0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 0}};
    lista_murofrnt *l = lee(mur(m));
    ASSERT_NE(l, nullptr);
    // The container is asked for by its id 7, not by its position, which is 0.
    plano2d_t *pl = murofrnt_plano_contenedor(l, 7);
    ASSERT_NE(pl, nullptr);
    double s = 0;
    const double p[4][3] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    double u[4], v[4];
    for (int i = 0; i < 4; i++) plano2d_a_plano(pl, p[i][0], p[i][1], p[i][2], &u[i], &v[i]);
    // This sums twice the signed area of the square in the plane's own axes. Only its sign is
    // checked: positive means that the contour runs counter-clockwise in them, although it was
    // given clockwise.
    for (int i = 0; i < 4; i++) s += u[i] * v[(i + 1) % 4] - u[(i + 1) % 4] * v[i];
    EXPECT_GT(s, 0.0);
    mem_free(pl);
    murofrnt_libera(l);
}

}   // namespace
