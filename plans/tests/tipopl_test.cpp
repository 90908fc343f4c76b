// Tests of the plan-type lists: files of versions 8, 9, 18, 20, 26 read to
// the records their version gives; a list of every kind written at 42,
// read back and written again byte for byte, and the beam-sheet kinds'
// blocks against their text; 43 not read; the defaults of a new plan under
// code 5 and another; the clean-up of vanished details and title blocks;
// the composition order; damaged files refused with file and line, the
// file untouched; the list written through a temporary file.
#include "tipopl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "prueba_informes.h"
#include "prueba_tipopl.h"
#include "velkconf.h"
#include "velkfile.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Puts a '\r' before every '\n', so the test texts can be written with plain '\n' and still reach
// the reader with the line ends the writer uses. It does not look for a '\r' already there:
// "a\r\n" would become "a\r\r\n", so texts that come from tpl_texto_tipo_plano are passed on
// without it.
std::string crlf(const std::string &s)
{
    std::string r;
    for (char c : s) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

// Fixture for the tests of the plan lists: it holds the language at 1 while a test runs and keeps
// in cajas_ the boxes of the latest lee(). Each call of lee() replaces them, so a test has to look
// at them before it reads again.
class ListaPlanos : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
    }
    void TearDown() override
    {
        // The language is put back before the base class takes down what it set up, the reverse of
        // the order in SetUp.
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
    // Reads text as a list of a job of 4 groups, 9 floors, 3 devices, 2 floor-plan types.
    BOOL lee(const std::string &texto, tipo_plano_t *t, int32_t norma = 1, tpl_error_t *e = nullptr,
             uint16_t *cargas = nullptr, uint16_t *replanteo = nullptr)
    {
        // The list is the caller's to free with tpl_libera_tipo_plano after a successful read. r
        // starts as FALSO because the reading runs inside the lambda, which hands its result back
        // only through this captured variable.
        BOOL r = FALSO;
        cajas_ = prueba_informes([&] {
            // The limits 3, 2, 4, 9 are devices, floor-plan types, groups and floors, in that
            // order. Expected values elsewhere depend on them: a last group of 7 is over the 4 and
            // is read as USHRT_MAX, and device 7 is over the 3 and is read as 0. Changing a limit
            // here changes those results.
            r = tpl_lee_tipo_plano_texto(texto.data(), texto.size(), "LPL.LPL", t, 3, 2, 4, 9, cargas, replanteo,
                                         norma, e);
        });
        return r;
    }
    std::vector<std::string> cajas_;
    int32_t idioma_ = 0;
};

// The end shared by the valid lists: one title block, for device 0 and of kind N, and no
// title-block fields. Without these four lines a list would stop short after its last plan.
const char *const FIN_LISTA = "1\t; Numero de Cajetines\n0\t; Periferico\nN\t; Sin cajetin\n"
                              "0\t; Numero de Campos en Cajetines\n";

// The version 8 block is read by position, not by word alone: "con_dimensiones" stands once under
// the columns and once under the beams, and the first sets dim_pilares. Moving a line of the text
// therefore changes which field it fills, even if the word stays valid.
TEST_F(ListaPlanos, Version8)
{
    std::string v8 = std::string("8\t; Version\n2\t; Numero de planos\n") +
                     "1, 0\t; Tipo de plano y Periferico\n1\t; Numero de detalles\nDET1\n"
                     "65535, 65535\t; Grupos inicial y final\n1\t; Tipo de Plano\n50\t; Divisor\n"
                     "con_tabla_medi\nsin_resumen_medi\n"
                     "4, 0\t; Tipo de plano y Periferico\n0\t; Numero de detalles\n"
                     "por_grupo\n2, 7\t; Grupos\n100\t; Divisor\n0, 2\t; Unidades y decimales\n"
                     "con_pilares\nsin_ref_pilares\ncon_dimensiones\ncon_posicion\nsin_punto_fijo\n"
                     "sin_contornos\n"
                     "con_vigas\ncon_ref_brochales\nsin_ref_porticos\ncon_dimensiones\nsin_desniveles\n"
                     "con_espesores\ncon_secciones\nsin_lineas_acotacion\n" +
                     FIN_LISTA;
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/DETAL001/DET1"), "x");
    tipo_plano_t t;
    // Both start at 9, which neither check below expects, so the 1 and the 0 can only have been
    // written by the reader.
    uint16_t cargas = 9, replanteo = 9;
    ASSERT_TRUE(lee(crlf(v8), &t, 1, nullptr, &cargas, &replanteo));
    ASSERT_EQ(t.numero, 2);
    const plano_t &p = t.lista[0];
    // Version 8 has no lines for these three flags, so they are read as true. The text goes
    // straight from the details to the plan's own block.
    EXPECT_TRUE(p.dibujar && p.con_cuadro && p.con_cosmetica);
    ASSERT_EQ(p.numDetalles, 1);
    EXPECT_STREQ(p.detalles[0].nombre, "DET1");
    EXPECT_TRUE(p.detalles[0].en_todos_los_planos);
    EXPECT_EQ(p.u.pl_planta.inicial, 1);   // from the first, before version 19
    EXPECT_EQ(p.u.pl_planta.final, USHRT_MAX);
    EXPECT_EQ(p.u.pl_planta.numPlanoTipo, 1);
    EXPECT_TRUE(p.u.pl_planta.con_tabla_medi);
    EXPECT_FALSE(p.u.pl_planta.con_resumen_medi);
    const replanteo_t &r = t.lista[1].u.pl_replanteo;
    EXPECT_EQ(r.primero, 2);
    EXPECT_EQ(r.ultimo, USHRT_MAX);   // 7 groups in a job of 4
    EXPECT_EQ(r.divEscala, 100);
    EXPECT_EQ(r.decimales, 3);        // unit 0 in version 8
    // Neither the size word nor the slab measurement is in the version 8 text: the size takes 2
    // and the measurement is off. In the version 20 case below the word "grande" gives 3.
    EXPECT_EQ(r.tamanyo, 2);
    EXPECT_FALSE(r.con_medicion_forjados);
    EXPECT_TRUE(r.dim_pilares && r.pos_pilares && r.ref_brochales && r.espesores && r.secciones);
    EXPECT_FALSE(r.ref_pilares || r.contornos_y_huecos || r.dim_huecos || r.numeracion_vigas || r.filos_vigas);
    EXPECT_EQ(r.numero, 0);
    EXPECT_EQ(replanteo, 1);
    EXPECT_EQ(cargas, 0);
    ASSERT_EQ(t.numCajetines, 1);
    EXPECT_EQ(t.listaCaj[0].tipoCaj, CAJ_NINGUNO);
    tpl_libera_tipo_plano(&t);
    EXPECT_EQ(t.lista, nullptr);
}

TEST_F(ListaPlanos, Versiones9_18_20)
{
    // 9: the drawing flags; a setting-out block of unit 0 and 2 decimals gives 3.
    // 10: the same block keeps 2.  18: the annotations flag; a beam block
    // without units.  20: the detail word; filos_vigas by the code.
    struct Caso {
        // Each case is a version, the code passed to the reader, the text of a single plan and the
        // check on the record read from it.
        int version;
        int norma;
        std::string entrada;
        std::function<void(const plano_t &)> comprueba;
    };
    // Versions 9 and 10 read this same text, so the different decimals, 3 against 2, come from the
    // version alone. Each "sin_" word at the end closes its group at once: the lines for
    // references, dimensions and the like follow only after "con_pilares" or "con_vigas".
    const std::string replanteo9 = "4, 2\t;\n0\t;\nno_dibujar\nsin_cuadro\npor_planta\n1, 3\n50\n0, 2\n"
                                   "sin_pilares\nsin_contornos\nsin_vigas\n";
    std::vector<Caso> casos = {
        {9, 1, replanteo9,
         [](const plano_t &p) {
             EXPECT_FALSE(p.dibujar);
             EXPECT_FALSE(p.con_cuadro);
             EXPECT_TRUE(p.con_cosmetica);
             EXPECT_EQ(p.periferico, 2);
             EXPECT_FALSE(p.u.pl_replanteo.por_grupo);
             EXPECT_EQ(p.u.pl_replanteo.decimales, 3);
             EXPECT_FALSE(p.u.pl_replanteo.pilares || p.u.pl_replanteo.ref_pilares || p.u.pl_replanteo.vigas);
         }},
        {10, 1, replanteo9, [](const plano_t &p) { EXPECT_EQ(p.u.pl_replanteo.decimales, 2); }},
        {18, 5,
         "2, 7\t;\n0\t;\ndibujar\nCON_CUADRO\nsin_cosmetica\n1, 2\n40\n25\nsin_tabla_medi\ncon_resumen_medi\n",
         [](const plano_t &p) {
             EXPECT_EQ(p.periferico, 0);   // device 7 of 3
             EXPECT_TRUE(p.con_cuadro);    // words in capitals
             EXPECT_FALSE(p.con_cosmetica);
             EXPECT_EQ(p.u.pl_vigas.divEscalaSecciones, 25);
             EXPECT_TRUE(p.u.pl_vigas.con_resumen_medi);
             EXPECT_EQ(p.u.pl_vigas.unidadesArmado, 1);
             EXPECT_EQ(p.u.pl_vigas.decimalesEstribos, 0);
         }},
        {20, 3,
         "4, 1\t;\n1\t;\nDET1\nen_el_primer_plano\ndibujar\ncon_cuadro\ncon_cosmetica\npor_grupo\n"
         "65535, 65535\n50\ncon_medicion_forjados\n1, 2\ngrande\nsin_pilares\nsin_contornos\ncon_vigas\n"
         "con_ref_brochales\ncon_ref_porticos\ncon_numeracion_vigas\ncon_dimensiones\ncon_desniveles\n"
         "con_espesores\ncon_secciones\ncon_lineas_acotacion\n",
         [](const plano_t &p) {
             // An ASSERT inside a lambda returns from the lambda only. The loop below then still
             // frees the list and goes on with the next case, while the test is marked as failed.
             ASSERT_EQ(p.numDetalles, 1);
             EXPECT_FALSE(p.detalles[0].en_todos_los_planos);
             EXPECT_EQ(p.u.pl_replanteo.primero, USHRT_MAX);   // version 19 on keeps "from the first"
             EXPECT_EQ(p.u.pl_replanteo.tamanyo, 3);
             EXPECT_TRUE(p.u.pl_replanteo.filos_vigas);         // code 3, before version 21
             EXPECT_TRUE(p.u.pl_replanteo.numeracion_vigas);
         }},
    };
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/DETAL001/DET1"), "x");
    for (auto &c : casos) {
        std::string texto = std::to_string(c.version) + "\t; Version\n1\t;\n" + c.entrada + FIN_LISTA;
        tipo_plano_t t;
        tpl_error_t e = {};
        ASSERT_TRUE(lee(crlf(texto), &t, c.norma, &e)) << c.version << " " << e.linea << " " << e.motivo;
        ASSERT_EQ(t.numero, 1);
        c.comprueba(t.lista[0]);
        tpl_libera_tipo_plano(&t);
    }
}

TEST_F(ListaPlanos, Version26VistasDeVigas)
{
    // "\xF1" is a single byte in the file's eight-bit text. A hexadecimal escape takes in every
    // hexadecimal digit after it, and here the 'o' ends it; before a letter from a to f or a digit
    // the literal would have to be split in two.
    const std::string v26 = "26\t; Version\n2\t; Numero de planos\n"
                            "18, 0\t;\n0\t;\ndibujar\ncon_cuadro\ncon_cosmetica\n"
                            "100\t; Divisor de la escala horizontal\n2\t\ncon_seleccion\n2\t3\t\n4\t5\t9\t\n"
                            "sin_seleccion\n1\t0\t\n"
                            "250\t; Tama\xF1o vertical (mm.)\ncon_momentos\ncon_cortantes\nsin_torsores\n50, 30\t;\n"
                            "19, 0\t;\n0\t;\ndibujar\ncon_cuadro\ncon_cosmetica\n75\t;\n0\t\npor_plantas\n"
                            "Etiquetas de vigas\n" +
                            std::string(FIN_LISTA);
    tipo_plano_t t;
    tpl_error_t e = {};
    ASSERT_TRUE(lee(crlf(v26), &t, 1, &e)) << e.linea << " " << e.motivo;
    ASSERT_EQ(t.numero, 2);
    const pl_envol_vigas_t &ev = t.lista[0].u.pl_envol_vigas;
    // Each selected group is a word, then a line with the selection's type and its number of
    // elements, then the elements. "2\t3\t" announces three, so "4\t5\t9\t" follows and
    // elementos[2] is 9; "1\t0\t" announces none and has no elements line, so the next line is
    // already the vertical size.
    ASSERT_EQ(ev.grupos.numGruposSel, 2);
    EXPECT_EQ(ev.grupos.seleccion_en_grupo[0].tipo_seleccion, SEL_GRUPO_VARIOS);
    ASSERT_EQ(ev.grupos.seleccion_en_grupo[0].nElementos, 3);
    EXPECT_EQ(ev.grupos.seleccion_en_grupo[0].elementos[2], 9);
    EXPECT_EQ(ev.grupos.seleccion_en_grupo[1].tipo_seleccion, SEL_GRUPO_NINGUNO);
    EXPECT_EQ(ev.tamanyoVertical, 250);
    EXPECT_FALSE(ev.dibujarTorsores);
    EXPECT_EQ(ev.porcentajeMomentos, 50);
    EXPECT_EQ(ev.porcentajeCortantes, 30);
    EXPECT_STREQ(t.lista[1].u.pl_etiq_vigas.cabeceraEtiqueta, "Etiquetas de vigas");
    EXPECT_TRUE(t.lista[1].u.pl_etiq_vigas.por_plantas);
    // Written at 42, the envelope block is the text of its lines.
    char *texto = tpl_texto_tipo_plano(&t);
    // The expected text runs from the plan's first line up to the "19, 0" of the next plan, so a
    // line added, lost or moved inside the block makes the search fail. The labels after the
    // semicolons are the writer's own: several are missing in the text that was read, which shows
    // that they are not carried over.
    EXPECT_NE(std::string(texto).find(crlf("18, 0\t; Tipo de plano y Periferico\n0\t; Numero de detalles\n"
                                           "dibujar\ncon_cuadro\ncon_cosmetica\n"
                                           "100\t; Divisor de la escala horizontal\n2\t\ncon_seleccion\n2\t3\t\n"
                                           "4\t5\t9\t\nsin_seleccion\n1\t0\t\n250\t; Tama\xF1o vertical (mm.)\n"
                                           "con_momentos\ncon_cortantes\nsin_torsores\n50, 30\t; Porcentaje de "
                                           "papel: momentos, cortantes, (resto para torsores)\n19, 0")),
              std::string::npos)
        << texto;
    // The text and the list are released separately: the text does not belong to the list and has
    // its own call.
    cad_libera(texto);
    tpl_libera_tipo_plano(&t);
}

// A list holding one new plan of every kind, on device 1, with a title block.
tipo_plano_t todos_los_tipos(int32_t norma)
{
    tipo_plano_t t = {};
    t.numero = NUM_TIPOS_PLANO;
    t.lista = static_cast<plano_t *>(mem_calloc(NUM_TIPOS_PLANO, sizeof(plano_t)));
    // A plan's index in this list is its kind, which is what lets the lines below reach a plan as
    // t.lista[PLANO_ENVOL_VIGAS]. The kind has to be set before tpl_plano_por_defecto, which takes
    // it from the plan and receives only the code besides.
    for (int32_t k = 0; k < NUM_TIPOS_PLANO; k++) {
        plano_t &p = t.lista[k];
        p.tipo = k;
        p.periferico = 1;
        p.dibujar = p.con_cuadro = p.con_cosmetica = CIERTO;
        tpl_plano_por_defecto(&p, norma);
    }
    // Owned parts set to something worth copying.
    grupos_sel_t &g = t.lista[PLANO_ENVOL_VIGAS].u.pl_envol_vigas.grupos;
    g.numGruposSel = 1;
    g.seleccion_en_grupo = static_cast<seleccion_grupo_t *>(mem_calloc(1, sizeof(seleccion_grupo_t)));
    // The arrays come from mem_calloc because the list is later handed whole to
    // tpl_libera_tipo_plano. Element 0 stays at zero and element 1 gets 7, the value that the
    // round-trip test looks for in the copy.
    g.seleccion_en_grupo[0] = {CIERTO, SEL_GRUPO_VARIOS, 2, static_cast<uint16_t *>(mem_calloc(2, sizeof(uint16_t)))};
    g.seleccion_en_grupo[0].elementos[1] = 7;
    // 0.25 and 12.5 have exact binary values and few decimals, so writing them as text and reading
    // them back cannot change them by rounding.
    t.lista[PLANO_PORTICOS_3D].u.pl_porticos_3d.opcional[2] = {CIERTO, 0.25};
    t.lista[PLANO_PORTICOS_3D].u.pl_porticos_3d.opcional[3] = {CIERTO, 12.5};
    t.numCajetines = 1;
    t.listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(1, sizeof(cajetin_plano_t)));
    // Every plan of the list is on device 1, and this is that device's title block.
    t.listaCaj[0] = {1, CAJ_VACIO, 0.18, 0.06, ""};
    t.numCampos = 1;
    t.campoCaj = static_cast<campo_cajetin_t *>(mem_calloc(1, sizeof(campo_cajetin_t)));
    // Heap copies and not literals, since the list is freed with its strings.
    t.campoCaj[0] = {cad_duplica("@PROYECTO"), cad_duplica("Edificio de viviendas")};
    return t;
}

TEST_F(ListaPlanos, Version42IdaYVueltaDeCadaTipo)
{
    // The two codes start from different defaults, as the test of a new plan's values shows, so
    // both sets of options go through the writer and the reader.
    for (int32_t norma : {5, 1}) {
        tipo_plano_t t = todos_los_tipos(norma);
        char *primera = tpl_texto_tipo_plano(&t);
        tipo_plano_t leida;
        tpl_error_t e = {};
        ASSERT_TRUE(lee(primera, &leida, norma, &e)) << e.linea << " " << e.motivo;
        ASSERT_EQ(leida.numero, NUM_TIPOS_PLANO);
        char *segunda = tpl_texto_tipo_plano(&leida);
        // Comparing the two texts finds a value lost or changed on the way, but not a field that
        // both the writer and the reader pass over. A new field needs a check of its own, like
        // those made on the copy below.
        EXPECT_STREQ(primera, segunda);
        // A copy owns its parts: freeing the original leaves it whole.
        tipo_plano_t copia;
        tpl_copia_tipo_plano(&leida, &copia);
        tpl_libera_tipo_plano(&leida);
        char *tercera = tpl_texto_tipo_plano(&copia);
        EXPECT_STREQ(primera, tercera);
        EXPECT_EQ(copia.lista[PLANO_ENVOL_VIGAS].u.pl_envol_vigas.grupos.seleccion_en_grupo[0].elementos[1], 7);
        EXPECT_DOUBLE_EQ(copia.lista[PLANO_PORTICOS_3D].u.pl_porticos_3d.opcional[2].valor, 0.25);
        cad_libera(primera);
        cad_libera(segunda);
        cad_libera(tercera);
        tpl_libera_tipo_plano(&copia);
        tpl_libera_tipo_plano(&t);
    }
}

TEST_F(ListaPlanos, ValoresDeUnPlanoNuevo)
{
    // Each case looks at the options of its own kind only, and the codes are chosen in pairs where
    // the default depends on them: the sections divisor of the beams is 20 under code 5 and 50
    // under code 1.
    struct {
        int32_t tipo;
        int32_t norma;
        std::function<void(const opciones_plano_t &)> comprueba;
    } casos[] = {
        {PLANO_VIGAS, 5,
         [](const opciones_plano_t &u) {
             EXPECT_EQ(u.pl_vigas.divEscalaSecciones, 20);
             EXPECT_TRUE(u.pl_vigas.con_tabla_medi && u.pl_vigas.con_resumen_medi);
         }},
        {PLANO_VIGAS, 1,
         [](const opciones_plano_t &u) {
             EXPECT_EQ(u.pl_vigas.divEscalaSecciones, 50);
             EXPECT_FALSE(u.pl_vigas.con_tabla_medi || u.pl_vigas.con_resumen_medi);
         }},
        {PLANO_REPLANTEO, 5,
         [](const opciones_plano_t &u) {
             // Codes 5 and 3 give opposite values to the same two flags: the column references are
             // on and the beam edges off under 5, and the other way round under 3.
             EXPECT_TRUE(u.pl_replanteo.ref_pilares && u.pl_replanteo.con_medicion_forjados);
             EXPECT_FALSE(u.pl_replanteo.filos_vigas);
         }},
        {PLANO_REPLANTEO, 3,
         [](const opciones_plano_t &u) {
             EXPECT_FALSE(u.pl_replanteo.ref_pilares);
             EXPECT_TRUE(u.pl_replanteo.filos_vigas);
         }},
        {PLANO_CARGAS, 1, [](const opciones_plano_t &u) { EXPECT_EQ(u.pl_planta.divEscala, 100); }},
        {PLANO_PLANTA, 1, [](const opciones_plano_t &u) { EXPECT_EQ(u.pl_planta.inicial, USHRT_MAX); }},
        {DESPIECE_PILARES, 1,
         [](const opciones_plano_t &u) {
             EXPECT_EQ(u.desp_pil.dibujar, DESPPIL_AMBOS);
             EXPECT_EQ(u.desp_pil.placas.divEscalaPlacas, 20);
             EXPECT_TRUE(u.desp_pil.placas.con_detalle_3d_placa);
         }},
        {PL_MUROS_SOTANO, 1,
         [](const opciones_plano_t &u) {
             EXPECT_EQ(u.pl_muros_sotano.divEscala, 20);
             EXPECT_TRUE(u.pl_muros_sotano.incluir_detalle_junta_base);
         }},
        {CONDUCTOS_PLANTA, 1, [](const opciones_plano_t &u) { EXPECT_TRUE(u.pl_conductos.acotado); }},
        {CONDUCTOS_3D, 1, [](const opciones_plano_t &u) { EXPECT_FALSE(u.pl_conductos.acotado); }},
        {PLANO_ENVOL_VIGAS, 1,
         [](const opciones_plano_t &u) {
             // The share of paper left to torsion has no field: it is what remains of 100 after
             // the moments and the shears, here 20.
             EXPECT_EQ(100 - u.pl_envol_vigas.porcentajeMomentos - u.pl_envol_vigas.porcentajeCortantes, 20);
             EXPECT_EQ(u.pl_envol_vigas.tamanyoVertical, 200);
         }},
        {PLANO_ETIQ_VIGAS, 1, [](const opciones_plano_t &u) { EXPECT_EQ(u.pl_etiq_vigas.divEscala, 75); }},
        {PLANO_MELDRA_LONGIT, 1,
         [](const opciones_plano_t &u) {
             // The flags of this kind are arrays and not plain fields, so their length is checked
             // besides their values.
             EXPECT_EQ(arr_GetNumElementos(u.pl_meldra_longit.flags2), 11u);
             EXPECT_TRUE(arr_GetBOOL(u.pl_meldra_longit.flags1, 1));
             EXPECT_FALSE(arr_GetBOOL(u.pl_meldra_longit.flags1, 2));
         }},
        {PLANO_MELDRA, 1, [](const opciones_plano_t &u) { EXPECT_TRUE(arr_GetBOOL(u.pl_meldra.flags3, 0)); }},
        {PLANO_ESCALERAS, 1, [](const opciones_plano_t &u) { EXPECT_EQ(u.pl_escaleras.divEscalaSeccion, 20); }},
        {PLANO_PUNZO, 1, [](const opciones_plano_t &u) { EXPECT_EQ(u.pl_punzo.divEscalaDetalles, 100); }},
        {PLANO_ALZADO_MUROS, 1, [](const opciones_plano_t &u) { EXPECT_EQ(u.pl_alzado_muros.grosor2, 1); }},
    };
    for (auto &c : casos) {
        plano_t p = {};
        p.tipo = c.tipo;
        tpl_plano_por_defecto(&p, c.norma);
        c.comprueba(p.u);
        // The options may own memory, such as the flag arrays, and what has to be freed depends on
        // the kind; that is why the kind is passed along with them.
        tpl_libera_opciones(p.tipo, &p.u);
    }
}

// A floor plan and a column detail written as each version wrote them (the
// tests' writer of old lists; 42 the plans' own writer) and read back: what
// a version does not hold takes its default, what it holds is read.
TEST_F(ListaPlanos, ListasDeCadaVersionDelEscritorDePruebas)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/DETAL001/DET1"), "x");
    prueba_tpl_lista_t l;
    prueba_tpl_plano_t planta;
    planta.tipo = PLANO_PLANTA;
    planta.periferico = 2;
    planta.detalles = {{"DET1", false}};
    // The values written are on purpose the opposite of what the reader fills in when a version
    // lacks the line. A flag written false and read true was therefore not in the file; with equal
    // values the checks below could not tell a value read from a default.
    planta.dibujar = planta.con_cuadro = planta.con_cosmetica = false;
    planta.inicial = 1, planta.final = 2;
    planta.numPlanoTipo = 1, planta.divEscala = 100;
    planta.con_tabla_medi = planta.con_resumen_medi = true;
    prueba_tpl_plano_t despiece;
    despiece.tipo = DESPIECE_PILARES;
    despiece.inicial = 1, despiece.final = 3;
    despiece.divH = 20, despiece.divV = 30;
    // Opposite to the defaults again: a version without these lines is expected to give detail on,
    // table off and summary on. The plates' divisor follows the same idea, 15 written against a
    // default of 20.
    despiece.en_detalle = false, despiece.en_tabla = true, despiece.resumen = false;
    despiece.que_se_dibuja = DESPPIL_SOLO_PILARES;
    despiece.con_placas = true, despiece.divPlacas = 15;
    l.planos = {planta, despiece};
    l.cajetines = {{2, 'V', 0.18, 0.06, ""}};   // the floor plan's device
    l.campos = {{"@PROYECTO", "Viviendas"}};
    // The versions stand on both sides of each change that the checks name: 5 and 6, 8 and 9, 13
    // and 14, 17 and 18, 19 and 20, 40 and 41. A new limit in the checks needs its two
    // neighbouring versions here, or a mistake of one version would not show.
    for (int v : {0, 1, 2, 5, 6, 7, 8, 9, 13, 14, 17, 18, 19, 20, 40, 41, 42}) {
        SCOPED_TRACE(v);
        const std::string texto = prueba_tipopl_texto(v, l);
        // Makes sure that the writer put the requested version on the first line; otherwise a
        // wrong number would make the checks below speak of another version.
        EXPECT_EQ(texto.substr(0, texto.find('\t')), std::to_string(v));
        tipo_plano_t t;
        tpl_error_t e = {};
        ASSERT_TRUE(lee(texto, &t, 1, &e)) << e.linea << " " << e.motivo << "\n" << texto;
        ASSERT_EQ(t.numero, 2);
        const plano_t &p = t.lista[0];
        EXPECT_EQ(p.periferico, 2);
        // The comparison with 0 turns the BOOL into a bool, so it can be set against the bool of
        // the version test.
        EXPECT_EQ(p.dibujar != 0, v < 9);
        EXPECT_EQ(p.con_cuadro != 0, v < 9);
        EXPECT_EQ(p.con_cosmetica != 0, v < 18);
        ASSERT_EQ(p.numDetalles, 1);
        EXPECT_EQ(p.detalles[0].en_todos_los_planos != 0, v < 20);
        EXPECT_EQ(p.u.pl_planta.inicial, 1);
        EXPECT_EQ(p.u.pl_planta.final, 2);
        EXPECT_EQ(p.u.pl_planta.numPlanoTipo, 1);
        EXPECT_EQ(p.u.pl_planta.divEscala, 100);
        EXPECT_EQ(p.u.pl_planta.con_tabla_medi != 0, v >= 1);
        EXPECT_EQ(p.u.pl_planta.con_resumen_medi != 0, v >= 2);
        const desp_pil_t &d = t.lista[1].u.desp_pil;
        EXPECT_EQ(d.inicial, 1);
        EXPECT_EQ(d.final, 3);
        EXPECT_EQ(d.divEscalaH, 20);
        EXPECT_EQ(d.divEscalaV, 30);
        // At version 6, for instance, the detail and table lines are already read, giving off and
        // on, while the summary is still the default, on; its line is read from 7.
        EXPECT_EQ(d.con_despiece_en_detalle != 0, v < 6);
        EXPECT_EQ(d.con_despiece_en_tabla != 0, v >= 6);
        EXPECT_EQ(d.con_resumen_medi != 0, v < 7);
        EXPECT_EQ(d.dibujar, v >= 14 ? DESPPIL_SOLO_PILARES : DESPPIL_AMBOS);
        EXPECT_EQ(d.placas.con_placas_anclaje != 0, v >= 41);
        EXPECT_EQ(d.placas.divEscalaPlacas, v >= 41 ? 15 : 20);
        // The title block is looked up by device and not by a fixed index, because the order of
        // the list is not part of what is tested here.
        const int32_t k = tpl_indice_cajetin(2, &t);
        ASSERT_GE(k, 0);
        EXPECT_EQ(t.listaCaj[k].tipoCaj, CAJ_VACIO);
        EXPECT_DOUBLE_EQ(t.listaCaj[k].ancho, 0.18);
        EXPECT_DOUBLE_EQ(t.listaCaj[k].alto, 0.06);
        ASSERT_EQ(t.numCampos, 1);
        EXPECT_STREQ(t.campoCaj[0].valor, "Viviendas");
        tpl_libera_tipo_plano(&t);
    }
}

TEST_F(ListaPlanos, BloquesDeVersionesViejas)
{
    struct {
        int version;
        std::string bloque;
        std::function<void(const plano_t &)> comprueba;
    } casos[] = {
        {4, "2, 0\t;\n0\t;\n1, 2\n60\nsin_tabla_medi\nsin_resumen_medi\n",   // beams of version 4: no sections divisor, no tables
         [](const plano_t &p) {
             // With no sections divisor in the file, the plan's own divisor of 60 serves for the
             // sections too, and not the 50 that a new plan gets under code 1.
             EXPECT_EQ(p.u.pl_vigas.divEscalaSecciones, 60);
             EXPECT_FALSE(p.u.pl_vigas.con_tabla_medi);
             EXPECT_EQ(p.u.pl_vigas.unidadesVertices, 1);
         }},
        {40,
         "5, 0\t;\n0\t;\ndibujar\ncon_cuadro\ncon_cosmetica\n50\n15\n3\ncon_num_nudos\nsin_cotas\n"
         "sin_tipos_barra\nsin_tipo_acero\nsin_longitud_barras\nsin_coef_pandeo_plano_xy\nsin_coef_pandeo_plano_xz\n"
         "sin_flecha_lim_maxima_abs_plano_xy\nsin_flecha_lim_maxima_abs_plano_xz\nsin_flecha_lim_maxima_rel_plano_xy\n"
         "sin_flecha_lim_maxima_rel_plano_xz\nsin_flecha_lim_activa_abs_plano_xy\nsin_flecha_lim_activa_abs_plano_xz\n"
         "sin_flecha_lim_activa_rel_plano_xy\nsin_flecha_lim_activa_rel_plano_xz\n"
         "no_dibujar\ndibujar\n0.5\t\nno_dibujar\nno_dibujar\nno_dibujar\nno_dibujar\nno_dibujar\nno_dibujar\n"
         "ejes_perfil\ncon_zapatas\ncon_placas_anclaje\nsin_dibujo_anclaje_perno\ncon_detalle_3d_placa\n",
         [](const plano_t &p) {
             const pl_porticos_3d_t &q = p.u.pl_porticos_3d;
             EXPECT_EQ(q.placas.divEscalaPlacas, 15);
             EXPECT_EQ(q.indiceVista, 3);
             // A value line follows only after the word "dibujar". The second optional item has it
             // and reads 0.5; the first says "no_dibujar", has no value line and keeps the default
             // of 1.
             EXPECT_TRUE(q.opcional[1].dibujar);
             EXPECT_DOUBLE_EQ(q.opcional[1].valor, 0.5);
             EXPECT_DOUBLE_EQ(q.opcional[0].valor, 1.0);
             EXPECT_TRUE(q.con_zapatas && q.placas.con_placas_anclaje);
             EXPECT_FALSE(q.placas.con_dibujo_anclaje_perno);
         }},
        {21, "6, 0\t;\n0\t;\ndibujar\ncon_cuadro\ncon_cosmetica\n0, 3\n50\ncon_resumen_medi\nsin_estribos\n",
         [](const plano_t &p) {
             EXPECT_TRUE(p.u.pl_cuadro_pilares.dibujar_longitud_barras);   // before 22
             EXPECT_EQ(p.u.pl_cuadro_pilares.inicial, 0);
         }},
    };
    for (auto &c : casos) {
        std::string texto = std::to_string(c.version) + "\t; Version\n1\t;\n" + c.bloque + FIN_LISTA;
        if (c.version < 9) texto = std::to_string(c.version) + "\t; Version\n1\t;\n" + c.bloque + FIN_LISTA;
        tipo_plano_t t;
        tpl_error_t e = {};
        ASSERT_TRUE(lee(crlf(texto), &t, 1, &e)) << c.version << ": " << e.linea << " " << e.motivo;
        ASSERT_EQ(t.numero, 1);
        c.comprueba(t.lista[0]);
        tpl_libera_tipo_plano(&t);
    }
}

TEST_F(ListaPlanos, FicherosDanyadosSeRechazan)
{
    const std::string cabeza = "42\t; Version\n1\t;\n";
    const std::string plano1 = "1, 0\t;\n0\t;\ndibujar\ncon_cuadro\ncon_cosmetica\n1, 2\n0\n50\nsin_tabla_medi\n"
                               "sin_resumen_medi\n";
    struct {
        std::string nombre, texto;
        int linea;
    } casos[] = {
        {"numero enorme", "42\t; Version\n2000000000\t; Numero de planos\n" + plano1 + FIN_LISTA, 2},
        {"numero negativo", "42\t; Version\n-1\t;\n", 2},
        {"tipo 23", cabeza + "23, 0\t;\n", 3},
        {"tipo negativo", cabeza + "-1, 0\t;\n", 3},
        {"detalles de mas", cabeza + "1, 0\t;\n5\t;\nA\n", 4},
        {"palabra", cabeza + "1, 0\t;\n0\t;\ndibujarr\n", 5},
        {"letra X", cabeza + plano1 + "1\t;\n0\t;\nX\t;\n0\t;\n", 15},
        {"nombre de 9", cabeza + plano1 + "1\t;\n0\t;\nF\t;\nNUEVENOMB\n0\t;\n", 16},
        {"nombre ../X", cabeza + plano1 + "1\t;\n0\t;\nF\t;\n../X\n0\t;\n", 16},
        {"cajetin vacio sin alto", cabeza + plano1 + "1\t;\n0\t;\nV\t;\n0.2\n0\t;\n", 16},
        {"campos de mas", cabeza + plano1 + "1\t;\n0\t;\nN\t;\n3\t;\nA\nB\n", 16},
        {"truncado", cabeza + "1, 0\t;\n0\t;\ndibujar\ncon_cuadro\ncon_cosmetica\n1, 2\n", 9},
        {"porcentaje 300", "42\t;\n1\t;\n18, 0\t;\n0\t;\ndibujar\ncon_cuadro\ncon_cosmetica\n100\n0\t\n200\n"
                           "con_momentos\ncon_cortantes\ncon_torsores\n300, 30\n",
         14},
        {"grupos de mas", "42\t;\n1\t;\n19, 0\t;\n0\t;\ndibujar\ncon_cuadro\ncon_cosmetica\n75\n40000\t\n", 9},
        {"tamano desconocido", "42\t;\n1\t;\n7, 0\t;\n0\t;\ndibujar\ncon_cuadro\ncon_cosmetica\n50\n1, 0\nenorme\n",
         10},
        {"version 15 con tipo 18", "15\t;\n1\t;\n18, 0\t;\n0\t;\ndibujar\ncon_cuadro\n", 3},
        // a count on a last line without its line end is named by its own line
        {"numero en la ultima linea", "42\t; Version\n2", 2},
        {"detalles en la ultima linea", cabeza + "1, 0\t;\n5", 4},
        {"campos en la ultima linea", cabeza + plano1 + "1\t;\n0\t;\nN\t;\n3", 16},
        {"grupos en la ultima linea", "42\t;\n1\t;\n19, 0\t;\n0\t;\ndibujar\ncon_cuadro\ncon_cosmetica\n75\n4", 9},
    };
    for (auto &c : casos) {
        // The record is left without initial values on purpose: the reader has to leave it empty
        // even when it refuses the file, as the checks on the count and the two pointers require.
        // That is also why nothing is freed in this loop.
        tipo_plano_t t;
        tpl_error_t e = {};
        EXPECT_FALSE(lee(crlf(c.texto), &t, 1, &e)) << c.nombre;
        EXPECT_EQ(e.linea, c.linea) << c.nombre << ": " << e.motivo;
        EXPECT_STREQ(e.fichero, "LPL.LPL") << c.nombre;
        EXPECT_GT(strlen(e.motivo), 0u) << c.nombre;
        EXPECT_EQ(t.numero, 0) << c.nombre;
        EXPECT_EQ(t.lista, nullptr) << c.nombre;
        EXPECT_EQ(t.listaCaj, nullptr) << c.nombre;
    }
    // A word that is neither is shown with "#801#" before the refusal.
    tipo_plano_t t;
    // This call passes no error record, which the reader accepts; only the box is of interest
    // here.
    lee(crlf(cabeza + "1, 0\t;\n0\t;\ndibujarr\n"), &t);
    ASSERT_EQ(cajas_.size(), 1u);
    EXPECT_NE(cajas_[0].find("dibujarr"), std::string::npos);
}

TEST_F(ListaPlanos, FicheroDelTrabajo)
{
    const std::string carpeta = "/usr/VELK/OBRAS/OBRA1";
    char ruta[VELK_MAX_PATH];
    // Without a job name the file is called after its extension, "LPL.LPL"; with one, "OBRA1.LPN".
    // A folder that does not end in a separator gets a backslash, and one that ends in "/" gets
    // nothing added.
    ASSERT_TRUE(tpl_nombre_fichero(NULL, carpeta.c_str(), "LPL", ruta));
    EXPECT_STREQ(ruta, "/usr/VELK/OBRAS/OBRA1\\LPL.LPL");
    ASSERT_TRUE(tpl_nombre_fichero("OBRA1", "/usr/VELK/OBRAS/OBRA1/", "LPN", ruta));
    EXPECT_STREQ(ruta, "/usr/VELK/OBRAS/OBRA1/OBRA1.LPN");
    const std::string fichero = unidad.en("usr/VELK/OBRAS/OBRA1/LPL.LPL");
    // No file: an empty list.
    tipo_plano_t t;
    // A missing file is not an error: the call succeeds, and the count of 0 is what tells that
    // there was no list.
    ASSERT_TRUE(tpl_lee_tipo_plano(NULL, carpeta.c_str(), "LPL", &t, 3, 2, 4, 9, NULL, NULL, 1, NULL));
    EXPECT_EQ(t.numero, 0);
    // Written at 42 and read back equal.
    tipo_plano_t todos = todos_los_tipos(1);
    ASSERT_TRUE(tpl_graba_tipo_plano(NULL, carpeta.c_str(), "LPL", &todos));
    char *texto = tpl_texto_tipo_plano(&todos);
    // The file has to hold exactly the text that tpl_texto_tipo_plano returns, so the round-trip
    // test made on texts also stands for what is saved.
    EXPECT_EQ(UnidadPrueba::lee(fichero), texto);
    cad_libera(texto);
    ASSERT_TRUE(tpl_lee_tipo_plano(NULL, carpeta.c_str(), "LPL", &t, 3, 2, 4, 9, NULL, NULL, 1, NULL));
    EXPECT_EQ(t.numero, NUM_TIPOS_PLANO);
    tpl_libera_tipo_plano(&t);
    // Version 43: not read, the box says so, the file stays.
    UnidadPrueba::escribe(fichero, "43\t; Version\r\n1\t;\r\n");
    auto cajas = prueba_informes([&] {
        // A later version also returns true with an empty list, just like a missing file; only the
        // box tells the two apart. A damaged file, further down, returns false.
        EXPECT_TRUE(tpl_lee_tipo_plano(NULL, carpeta.c_str(), "LPL", &t, 3, 2, 4, 9, NULL, NULL, 1, NULL));
    });
    EXPECT_EQ(t.numero, 0);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(UnidadPrueba::lee(fichero), "43\t; Version\r\n1\t;\r\n");
    // A damaged file is refused and left as it is.
    UnidadPrueba::escribe(fichero, "42\r\n1\r\n23, 0\r\n");
    tpl_error_t e = {};
    EXPECT_FALSE(tpl_lee_tipo_plano(NULL, carpeta.c_str(), "LPL", &t, 3, 2, 4, 9, NULL, NULL, 1, &e));
    EXPECT_EQ(e.linea, 3);
    EXPECT_NE(std::string(e.fichero).find("LPL.LPL"), std::string::npos);
    EXPECT_EQ(UnidadPrueba::lee(fichero), "42\r\n1\r\n23, 0\r\n");
    // A list without plans deletes the file.
    tpl_libera_tipo_plano(&todos);
    // The freed list is used here as the list without plans, which relies on tpl_libera_tipo_plano
    // leaving its count at 0.
    ASSERT_TRUE(tpl_graba_tipo_plano(NULL, carpeta.c_str(), "LPL", &todos));
    EXPECT_FALSE(std::filesystem::exists(fichero));
}

// Hook for the replacement of a file: it ends the process on the spot with code 3. _exit runs no
// exit handlers and flushes no streams, which makes it resemble a sudden stop.
void para(const char *, const char *) { _exit(3); }

TEST_F(ListaPlanos, ParadaAntesDelRenombradoDejaLaListaVieja)
{
    const std::string fichero = unidad.en("usr/VELK/OBRAS/OBRA1/LPL.LPL");
    tipo_plano_t todos = todos_los_tipos(1);
    ASSERT_TRUE(tpl_graba_tipo_plano(NULL, "/usr/VELK/OBRAS/OBRA1", "LPL", &todos));
    const std::string antes = UnidadPrueba::lee(fichero);
    // The change makes the new text differ from the saved one. Without it the comparison at the
    // end would hold even if the file had been replaced.
    todos.lista[0].dibujar = FALSO;
    // The block runs in a child process, so the hook and the exit do not reach this one, but both
    // work on the same files on disk and the parent can read what the child left. Code 3 also
    // proves that the hook was called: if saving finished normally, the expectation would fail.
    EXPECT_EXIT(
        {
            fich_pon_gancho_sustitucion(para);
            tpl_graba_tipo_plano(NULL, "/usr/VELK/OBRAS/OBRA1", "LPL", &todos);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(UnidadPrueba::lee(fichero), antes);
    tpl_libera_tipo_plano(&todos);
}

TEST_F(ListaPlanos, DepuracionDeDetallesYCajetines)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/DETAL001/A"), "x");
    // A title block of kind file needs both its .CAJ and its .FPL. C1 has the two and C2 only the
    // first, so C2 counts as vanished.
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/CAJET001/C1.CAJ"), std::string(8, '\x01'));
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/CAJET001/C1.FPL"), "x");
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/CAJET001/C2.CAJ"), std::string(8, '\x01'));   // no drawing
    tipo_plano_t t = {};
    t.numero = 2;
    t.lista = static_cast<plano_t *>(mem_calloc(2, sizeof(plano_t)));
    for (int i = 0; i < 2; i++) {
        t.lista[i].tipo = PL_CIMENTACION;
        t.lista[i].periferico = i;
    }
    t.lista[0].numDetalles = 3;
    t.lista[0].detalles = static_cast<detalle_plano_t *>(mem_calloc(3, sizeof(detalle_plano_t)));
    // The only detail with a file stands between two without one, so the clean-up has to drop both
    // the first and the last and move the survivor to index 0.
    t.lista[0].detalles[0] = {cad_duplica("NOESTA"), CIERTO};
    t.lista[0].detalles[1] = {cad_duplica("A"), FALSO};
    t.lista[0].detalles[2] = {cad_duplica("TAMPOCO"), CIERTO};
    t.numCajetines = 3;
    t.listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(3, sizeof(cajetin_plano_t)));
    t.listaCaj[0] = {5, CAJ_FICHERO, 0, 0, "C1"};   // a device no plan uses
    t.listaCaj[1] = {0, CAJ_FICHERO, 0, 0, "C2"};   // its drawing vanished
    t.listaCaj[2] = {7, CAJ_VACIO, 1, 1, ""};
    tpl_depura_tipo_plano(&t);
    ASSERT_EQ(t.lista[0].numDetalles, 1);
    EXPECT_STREQ(t.lista[0].detalles[0].nombre, "A");
    // Devices 0 and 1 are in use, so the entries of 5 and 7 go and one entry remains for each used
    // device. C1 disappears although its files exist, because no plan is on device 5. The order
    // that results does not follow the device number, which is why entries are found through
    // tpl_indice_cajetin.
    ASSERT_EQ(t.numCajetines, 2);
    EXPECT_EQ(t.listaCaj[0].periferico, 1);   // appended for device 1, then moved into the place of device 5
    EXPECT_EQ(t.listaCaj[0].tipoCaj, CAJ_NINGUNO);
    EXPECT_EQ(t.listaCaj[1].periferico, 0);
    EXPECT_EQ(t.listaCaj[1].tipoCaj, CAJ_NINGUNO);
    EXPECT_EQ(tpl_indice_cajetin(1, &t), 0);
    tpl_libera_tipo_plano(&t);
}

TEST_F(ListaPlanos, OrdenDeComposicion)
{
    // Floor plan on device 2, setting-out plan on device 0, a plan not drawn,
    // floor plan on device 2.
    tipo_plano_t t = {};
    t.numero = 4;
    t.lista = static_cast<plano_t *>(mem_calloc(4, sizeof(plano_t)));
    int32_t tipos[] = {PLANO_PLANTA, PLANO_REPLANTEO, PLANO_VIGAS, PLANO_PLANTA};
    int32_t perifericos[] = {2, 0, 1, 2};
    for (int i = 0; i < 4; i++) {
        t.lista[i].tipo = tipos[i];
        t.lista[i].periferico = perifericos[i];
        t.lista[i].dibujar = i != 2;
    }
    // Devices 2 and 0 count; device 1 does not, since its only plan is not drawn.
    EXPECT_EQ(tpl_num_perifericos_usados(&t), 2);
    EXPECT_EQ(tpl_primer_plano(&t), 0);
    // The result is the index of the next device's first plan: from plan 0 on device 2 it is plan
    // 1 on device 0. When no device is left it is the number of plans, 4 here.
    EXPECT_EQ(tpl_siguiente_periferico(0, &t), 1);
    EXPECT_EQ(tpl_siguiente_periferico(1, &t), 4);
    // Plans are numbered from 1, device by device, in the order in which the devices first appear.
    // Both plans of device 2 come first, so index 3 gets number 2 and index 1 gets number 3; the
    // plan that is not drawn takes no number.
    EXPECT_EQ(tpl_numero_plano(0, &t), 1);
    EXPECT_EQ(tpl_numero_plano(3, &t), 2);
    EXPECT_EQ(tpl_numero_plano(1, &t), 3);
    // In both calls the second argument is the number that tpl_numero_plano gives to the plan
    // found: 3 leads back to index 1 and 2 to index 3.
    EXPECT_EQ(tpl_indice_plano_de_tipo(PLANO_REPLANTEO, 3, &t), 1);
    EXPECT_EQ(tpl_indice_plano_de_tipo(PLANO_PLANTA, 2, &t), 3);
    // Freeing the array alone is enough: the plans were zeroed and only plain fields were set, so
    // they own nothing.
    mem_free(t.lista);
}

TEST_F(ListaPlanos, NormalizaRango)
{
    struct {
        // USHRT_MAX at either end stands for an open end: the first becomes primero and the last
        // num, so a full range is 1 to 4 when counting starts at 1 and 0 to 9 when it starts at 0.
        // An end given as a number within the limits stays, as in 2 to 4.
        uint16_t ini, fin, primero, num, eini, efin;
    } casos[] = {{USHRT_MAX, USHRT_MAX, 1, 4, 1, 4}, {USHRT_MAX, USHRT_MAX, 0, 9, 0, 9}, {2, USHRT_MAX, 1, 4, 2, 4},
                 {3, 3, 0, 9, 3, 3}};
    for (auto &c : casos) {
        // The function changes the range in place, so it works on copies of the case's values.
        uint16_t a = c.ini, b = c.fin;
        tpl_normaliza_rango(&a, &b, c.primero, c.num);
        EXPECT_EQ(a, c.eini);
        EXPECT_EQ(b, c.efin);
    }
    // A range whose first is after its last brings up one box. What the two values become is not
    // checked here.
    uint16_t a = 5, b = 2;
    auto cajas = prueba_informes([&] { tpl_normaliza_rango(&a, &b, 1, 9); });
    EXPECT_EQ(cajas.size(), 1u);
}

}  // namespace
