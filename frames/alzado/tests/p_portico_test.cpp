// Tests of the frame drawing options record: sizes by scale divisor, the
// side letter, the layer slots, the typified positions and the divisor rules.
#include "p_portico.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "capausr.h"
#include "descapa.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vigconv.h"

namespace {

// Builds the baseline request that the tests then alter. Pen grades are 0 to 4 and the eleven text
// sizes cycle through the same grades, so index 0 and index 10 are grade 0 and index 2 is grade 2.
// One divisor serves both drawing and sections, so a test that wants the two to differ has to
// overwrite div_escala_secciones afterwards.
port_entrada_opciones_t entrada(int32_t div, int16_t editando = 0)
{
    port_entrada_opciones_t e = {};
    e.lado_acotar = 'A';
    e.modo_despiece = 2;
    for (int i = 0; i < 5; i++) e.grosor[i] = (int16_t)i;
    for (int i = 0; i < 11; i++) e.tamanyo[i] = (int16_t)(i % 5);
    for (auto &f : e.formato_cota) f = {1, 0};
    e.div_escala = e.div_escala_secciones = div;
    e.editando = editando;
    return e;
}

class OpcionesPortico : public PruebaCajas {
protected:
    // Several tests release the record themselves before this runs, so port_libera_opciones has to
    // accept a record already released. The user layer table is global to the process; clearing it
    // stops the lambdas of one test from serving the next one.
    void TearDown() override
    {
        port_libera_opciones(&opc);
        *fnccapausr_tabla() = {};
        PruebaCajas::TearDown();
    }
    opc_portico_t opc = {};
};

TEST_F(OpcionesPortico, SizesFollowTheScaleFactor)
{
    // The factor is a step function of the divisor, and the pairs 50/51, 75/76 and 100/101 pin
    // each upper edge as inclusive. Divisor 1 stands apart with factor 75. For example sep_cotas
    // is 0.002 * 75 = 0.15 at divisor 1, 0.002 at 50 and 0.0017 at 51.
    const struct { int32_t div; double F; } casos[] = {
        {1, 75}, {50, 1}, {51, 0.85}, {75, 0.85}, {76, 0.75}, {100, 0.75}, {101, 0.5},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.div);
        port_entrada_opciones_t e = entrada(c.div);
        port_inicia_opciones_plano(&opc, &e);
        EXPECT_DOUBLE_EQ(opc.sep_lineas_ref, 0.0005 * c.F);
        // This distance and sep_rayado_brochal divide by the divisor itself instead of using the
        // stepped factor: at 100 it is 0.0005, while the lengths around it are multiplied by 0.75.
        EXPECT_DOUBLE_EQ(opc.dist_05, 0.05 / c.div);
        // A proportion, like rotura_proporcion below, so it stays at 0.4 whatever the divisor.
        EXPECT_DOUBLE_EQ(opc.relacion, 0.4);
        EXPECT_DOUBLE_EQ(opc.sep_cotas, 0.002 * c.F);
        EXPECT_DOUBLE_EQ(opc.separacion_arm, 0.002 * c.F);
        EXPECT_DOUBLE_EQ(opc.marca_largo, 0.0015 * c.F);
        EXPECT_DOUBLE_EQ(opc.marca_alto, 0.003 * c.F);
        EXPECT_DOUBLE_EQ(opc.marca_punta, 0.0003 * c.F);
        EXPECT_DOUBLE_EQ(opc.marca_ala, 0.00075 * c.F);
        EXPECT_DOUBLE_EQ(opc.marca_hueco, 0.0005 * c.F);   // Fs equals F here
        // the nodes and the stirrup detail of the cuts
        EXPECT_DOUBLE_EQ(opc.prolongacion_pilares, 0.002 * c.F);
        EXPECT_DOUBLE_EQ(opc.rotura_prolongacion, 0.001 * c.F);
        EXPECT_DOUBLE_EQ(opc.rotura_proporcion, 0.4);
        EXPECT_DOUBLE_EQ(opc.rotura_alto, 0.0015 * c.F);
        EXPECT_DOUBLE_EQ(opc.rotura_ancho, 0.0005 * c.F);
        EXPECT_DOUBLE_EQ(opc.sep_rayado_brochal, 0.1 / c.div);
        EXPECT_DOUBLE_EQ(opc.sep_detalle, 0.002 * c.F);
        EXPECT_DOUBLE_EQ(opc.desfase_cercos, 0.0015 * c.F);
        // s1 is grade 0 (0.0015), s3 grade 2 (0.003), s11 grade 0 again
        EXPECT_DOUBLE_EQ(opc.texto_s1.alto, 0.0015 * c.F);
        EXPECT_DOUBLE_EQ(opc.texto_s1.alto_08, 0.8 * 0.0015 * c.F);
        EXPECT_DOUBLE_EQ(opc.texto_s3.alto, 0.003 * c.F);
        EXPECT_DOUBLE_EQ(opc.texto_s11.alto, 0.0015 * c.F);
        EXPECT_EQ(opc.acotar, 1);
        EXPECT_EQ(opc.constante_1, 1);
        EXPECT_EQ(opc.sin_uso, 0.0);   // zero-filled, never garbage
        // The next pass fills the same record again, so what this pass allocated has to go first
        // or its pointers would be overwritten and lost.
        port_libera_opciones(&opc);
    }
}

TEST_F(OpcionesPortico, SectionsTakeTheirOwnDivisor)
{
    port_entrada_opciones_t e = entrada(100);
    // Drawing and sections now fall on different steps: 100 gives 0.75 and 20 gives 1. A size
    // computed with the wrong divisor would be off by a quarter.
    e.div_escala_secciones = 20;
    // Index 8 is text s9, which the baseline leaves at grade 3. Grade 4 is 0.005 high, and it
    // scales with the sections' factor.
    e.tamanyo[8] = 4;
    port_inicia_opciones_plano(&opc, &e);
    EXPECT_DOUBLE_EQ(opc.sep_cotas, 0.002 * 0.75);
    EXPECT_DOUBLE_EQ(opc.marca_hueco, 0.0005 * 1.0);
    EXPECT_DOUBLE_EQ(opc.sep_secciones, 0.001 * 1.0);
    EXPECT_DOUBLE_EQ(opc.texto_s9.alto, 0.005 * 1.0);
}

TEST_F(OpcionesPortico, SideLetters)
{
    const struct { char letra; int32_t lado; size_t cajas; } casos[] = {
        {'A', 0, 0}, {'a', 0, 0}, {'D', 1, 0}, {'d', 1, 0}, {'I', -1, 0}, {'i', -1, 0}, {'X', 0, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.letra);
        port_entrada_opciones_t e = entrada(50);
        e.lado_acotar = c.letra;
        std::vector<std::string> cajas = prueba_informes([&] { port_inicia_opciones_plano(&opc, &e); });
        EXPECT_EQ(opc.lado_acotar_negativa_pasante, c.lado);
        EXPECT_EQ(cajas.size(), c.cajas);
        port_libera_opciones(&opc);
    }
}

TEST_F(OpcionesPortico, LayerSlotsWithoutTheUsersTable)
{
    port_entrada_opciones_t e = entrada(50);
    // thicknesses t1..t5 = grades 0..4 give pens 1,1,2,3,4; sizes by grade i % 5 give pens 1,1,2,3,4
    port_inicia_opciones_plano(&opc, &e);
    // The slot index, not the code, identifies a layer: 1537, 2192 and 1521 each appear twice, and
    // the two slots of 1521 even have different pens, 1 and 3. Reordering slots therefore changes
    // the result even where the codes match.
    const struct { uint16_t codigo; BYTE pluma; } esperado[PORT_NUM_CAPAS] = {
        {1541, 1}, {1539, 1}, {1516, 1}, {1519, 1}, {1537, 1}, {1537, 1}, {1528, 2}, {1530, 2}, {2186, 3}, {1532, 4},
        {2188, 1}, {1534, 3}, {2190, 1}, {2192, 2}, {2192, 2}, {2194, 4}, {1521, 1}, {1521, 3}, {1512, 4}, {1514, 1},
    };
    for (int i = 0; i < PORT_NUM_CAPAS; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(port_codigo_capa(i), esperado[i].codigo);
        EXPECT_EQ(opc.capas[i].pluma, esperado[i].pluma);
        // With no layer service registered the number stays at 255 and the name is null, which
        // port_libera_opciones must accept on release.
        EXPECT_EQ(opc.capas[i].capa, 255);
        EXPECT_EQ(opc.capas[i].nombre, nullptr);
        EXPECT_EQ(opc.capas[i].tipoLinea, i < 2 ? 5 : 0);
    }
    // The first index past the twenty rows above gives code 0 instead of reading beyond the table.
    EXPECT_EQ(port_codigo_capa(20), 0);
}

// A made-up address used as an identity mark. The replacement services below compare it and never
// dereference it.
capas_t *const TABLA = reinterpret_cast<capas_t *>(0x10);
// Kept at namespace scope because the replacement services are lambdas without captures and can
// reach nothing local to the test.
int s_liberadas = 0;

TEST_F(OpcionesPortico, LayerNamesFromTheUsersTableAreFreed)
{
    s_liberadas = 0;
    fncCapasUsuario_t *f = fnccapausr_tabla();
    // The table is handed out for the beam plans type alone. Asking for any other type would yield
    // null, and the count of released tables would stay at 0.
    f->lee_capas_usuario = [](int16_t tipo) { return tipo == PORT_TIPO_PLANO_VIGAS ? TABLA : nullptr; };
    f->libera_capas = [](capas_t *t) { if (t == TABLA) s_liberadas++; };
    f->opcapa_inicia = [](opcCapa_t *c, uint16_t codigo, const capas_t *) {
        // The name is a fresh heap copy that the options record then owns, while layer 7 is set on
        // purpose to show below that it does not survive.
        c->nombre = cad_duplica(std::to_string(codigo).c_str());
        c->capa = 7;
    };
    port_entrada_opciones_t e = entrada(50);
    port_inicia_opciones_plano(&opc, &e);
    // The user's table is already given back when initialisation returns, so the names kept in the
    // slots must not point into it.
    EXPECT_EQ(s_liberadas, 1);
    ASSERT_NE(opc.capas[19].nombre, nullptr);
    EXPECT_STREQ(opc.capas[19].nombre, "1514");
    EXPECT_EQ(opc.capas[19].capa, 255);

    // Simulates a layer assigned during drawing; port_restablece_capas must bring the slot back to
    // 255 without a new initialisation.
    opc.capas[3].capa = 4;
    port_restablece_capas(&opc);
    EXPECT_EQ(opc.capas[3].capa, 255);
    port_libera_opciones(&opc);
    EXPECT_EQ(opc.capas[19].nombre, nullptr);
    EXPECT_EQ(opc.lista_armado_tipo, nullptr);
}

// With the plans environment's services the layers are the beam plans'
// table's: component 1514 (beam axes) on its layer (the placeholder
// catalog's text 1515) and colour.
TEST_F(OpcionesPortico, LayersOfTheBeamPlansTable)
{
    // The catalogue is written before the record is filled, since the expected layer name
    // "msg1515" is one of its texts. The services registered next live in a table that TearDown
    // does not clear, so the test empties it itself at the end.
    prueba_escribe_catalogo_entorno(unidad, 2400);
    capa_registra_servicios();
    port_entrada_opciones_t e = entrada(50);
    port_inicia_opciones_plano(&opc, &e);
    ASSERT_NE(opc.capas[19].nombre, nullptr);
    EXPECT_STREQ(opc.capas[19].nombre, "msg1515");
    EXPECT_EQ(opc.capas[19].color, 3);
    EXPECT_EQ(opc.capas[19].capa, 255);
    *fnccapa_tabla() = {};
}

TEST_F(OpcionesPortico, TypifiedPositionsOnlyWhenAsked)
{
    char sistema[4096];
    vdir_ruta_sistema("\\USR\\VELK\\PLANAS.001", sistema, sizeof sistema);
    // Binary mode keeps the carriage return and line feed exactly as written. The stream is a
    // temporary, so the file is closed at the end of this statement, before the options are
    // filled.
    std::ofstream(sistema, std::ios::binary) << "1,200,2,300,3,400,PL-1\r\n";
    for (int16_t pedido : {0, 1}) {
        SCOPED_TRACE(pedido);
        port_entrada_opciones_t e = entrada(50);
        e.armadura_tipificada_en_positivos = pedido;
        port_inicia_opciones_plano(&opc, &e);
        ASSERT_NE(opc.lista_armado_tipo, nullptr);
        // The list exists in both passes, so callers can count it without a null check. It holds
        // the file's single row when asked for and is empty otherwise, even though the file is
        // there.
        EXPECT_EQ(arr_GetNumElementos(opc.lista_armado_tipo), pedido ? 1u : 0u);
        port_libera_opciones(&opc);
    }
}

TEST_F(OpcionesPortico, DivisorRules)
{
    // While editing, divisor 1 is accepted and 2 is reported; outside editing, 1 is accepted and 0
    // is reported. A reported divisor still leaves a usable record behind.
    const struct { int32_t div; int16_t editando; size_t cajas; } casos[] = {
        {1, 1, 0}, {2, 1, 1}, {1, 0, 0}, {0, 0, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.div);
        port_entrada_opciones_t e = entrada(c.div, c.editando);
        std::vector<std::string> cajas = prueba_informes([&] { port_inicia_opciones_plano(&opc, &e); });
        EXPECT_EQ(cajas.size(), c.cajas);
        EXPECT_GE(opc.div_escala, 1);   // a refused divisor never reaches a division
        port_libera_opciones(&opc);
    }
}

}  // namespace
