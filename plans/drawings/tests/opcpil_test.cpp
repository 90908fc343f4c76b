// Tests of the column drawings' options: the scale's divisor, the text
// pairs of a plan kind's sizes at that divisor, the slots' layers from the
// kind's table with the user's change, and the slots defined again on a
// new plot file.
#include "opcpil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../../output/tests/prueba_salidas.h"
#include "defplano_opc.h"
#include "descapa.h"
#include "mermas.h"
#include "planos.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "velkcapa.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "vplan.h"
#include "vplan_primitivas.h"

namespace {

// size grades: 0 very small 0.0015, 1 small 0.002, 2 normal 0.003, 3 large 0.004, 4 very large 0.005 (at 1:2..1:50;
// x 0.75 at 1:76..1:100); thickness grade g gives pen max(1, g), as a size grade does
class OpcionesPilares : public PruebaCatalogo {
protected:
    OpcionesPilares() : PruebaCatalogo(2400) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        escribe_fuentes_simples(unidad);
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
        mermas_olvida();
    }
    void TearDown() override
    {
        mermas_olvida();
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        PruebaCatalogo::TearDown();
    }
    void crea(opcpil_t *o, double E)
    {
        *o = opcpil_t{};
        o->dib.escala = E;
        opcpil_crea(o, CIERTO, CIERTO, FALSO, 1.0);
    }
    void fin(opcpil_t *o)
    {
        opcpil_libera_capas(o);
        opcpil_destruye(o);
    }
};

TEST(DivisorDeEscala, EnteroMasCercano)
{
    const struct {
        double divisor;
        int32_t esperado;
    } casos[] = {{50, 50}, {20.4, 20}, {20.6, 21}, {49.9999, 50}, {100, 100}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.divisor);
        EXPECT_EQ(opcpil_divisor(1.0 / c.divisor), c.esperado);
    }
    EXPECT_EQ(opcpil_divisor(0.0), 0);
    EXPECT_EQ(opcpil_divisor(-0.02), 0);
}

TEST_F(OpcionesPilares, ConstructorConLosTamanosDelDespiece)
{
    // DESPPIL.PLT: its first text size (field 1) large -> pairs 3 and 11 of 0.004 at 1:50
    defplano_desppil_t d;
    defplano_desppil_defecto(&d);
    d.tam_1 = 3;
    ASSERT_TRUE(defplano_graba_desppil(&d));
    opcpil_t o;
    crea(&o, 1.0 / 50.0);
    EXPECT_DOUBLE_EQ(o.texto[3].alto, 0.004);
    EXPECT_DOUBLE_EQ(o.texto[3].ancho, 0.0032);
    EXPECT_DOUBLE_EQ(o.texto[11].alto, 0.004);
    EXPECT_DOUBLE_EQ(o.dib.alto_tabla, 0.004);   // the section record's bar table texts are pair 11
    EXPECT_DOUBLE_EQ(o.dib.ancho_tabla, 0.0032);
    EXPECT_TRUE(o.dib.dibujarLongitudBarras);
    EXPECT_TRUE(o.dib.dibujarLongitudEstribos);
    EXPECT_FALSE(o.dib.dibujarSeparacionEstribos);
    EXPECT_DOUBLE_EQ(o.dib.escala, 0.02);
    EXPECT_DOUBLE_EQ(o.dib.recubrimiento, 0.025);
    EXPECT_EQ(o.valor, 1);
    ASSERT_NE(o.medicion, nullptr);
    EXPECT_DOUBLE_EQ(o.medicion->merma, MERMAS_DEFECTO);   // the columns' waste, no MERMAS.DAT
    for (int i = 0; i < OPCDIB_NUM_CAPAS; i++) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(o.dib.capa[i].nombre, "0");
        EXPECT_EQ(o.dib.capa[i].color, 1);
    }
    EXPECT_STREQ(o.capa.nombre, "0");
    fin(&o);
    EXPECT_EQ(o.medicion, nullptr);
    EXPECT_EQ(o.dib.capa[0].nombre, nullptr);
}

TEST_F(OpcionesPilares, DespieceConSusCapasYLaDelUsuario)
{
    // the user renamed the ties' layer and gave the bars colour 7
    capas_t c;
    capa_lee_capas_usuario(DESPIECE_PILARES, &c);
    uint16_t g = 0, k = 0;
    // (the ties' component is the one named "Estribos", the bars' the one
    // named "Barras longitudinales")
    ASSERT_TRUE(capa_busca_componente(1440, &c, &g, &k));
    capa_cambia_nombre_capa(&c.grupos[g].componentes[k], "CERCOS_OBRA");
    ASSERT_TRUE(capa_busca_componente(1438, &c, &g, &k));
    c.grupos[g].componentes[k].color = 7;
    ASSERT_TRUE(capa_graba_capas_usuario(DESPIECE_PILARES, &c));
    capa_libera_capas(&c);

    // field 2 (outline) very thick, field 4 (ties) fine, field 6 (dimension texts) normal, field 7 large,
    // field 9 very small, field 13 small, field 16 very large
    defplano_desppil_t d;
    defplano_desppil_defecto(&d);
    d.grosor_2 = 4, d.grosor_4 = 1, d.tam_2 = 2, d.tam_4 = 3, d.tam_5 = 0, d.tam_7 = 1, d.tam_8 = 4;
    ASSERT_TRUE(defplano_graba_desppil(&d));
    opcpil_t o;
    crea(&o, 1.0 / 50.0);
    opcpil_despiece(&o);

    EXPECT_STREQ(o.dib.capa[0].nombre, "msg1437");   // the default layer names are the next text
    EXPECT_EQ(o.dib.capa[0].color, 1);
    EXPECT_EQ(o.dib.capa[0].pluma, 4);
    EXPECT_STREQ(o.dib.capa[1].nombre, "CERCOS_OBRA");
    EXPECT_EQ(o.dib.capa[1].pluma, 1);
    EXPECT_STREQ(o.dib.capa[2].nombre, "msg1439");
    EXPECT_EQ(o.dib.capa[2].color, 7);
    EXPECT_STREQ(o.dib.capa[5].nombre, "msg1445");   // the labels on the columns' texts layer
    EXPECT_EQ(o.dib.capa[4].pluma, 2);    // text size normal
    EXPECT_EQ(o.dib.capa[5].pluma, 3);    // field 7 large
    EXPECT_STREQ(o.dib.capa[14].nombre, "msg2301");
    EXPECT_EQ(o.dib.capa[14].pluma, 4);   // field 2 again
    EXPECT_EQ(o.dib.capa[16].pluma, 3);   // field 7 again
    EXPECT_STREQ(o.dib.capa[17].nombre, "0");   // not a slot of this kind

    // pair 1 of field 6: size 2 at 1:50 is 0.003 x 0.0024, the dimension texts of the section too
    EXPECT_DOUBLE_EQ(o.texto[1].alto, 0.003);
    EXPECT_DOUBLE_EQ(o.texto[1].ancho, 0.0024);
    EXPECT_DOUBLE_EQ(o.dib.alto_cota, 0.003);
    EXPECT_DOUBLE_EQ(o.dib.ancho_cota, 0.0024);
    EXPECT_DOUBLE_EQ(o.texto[4].alto, 0.002);     // field 13 small
    EXPECT_DOUBLE_EQ(o.texto[5].alto, 0.005);     // field 16 very large
    EXPECT_DOUBLE_EQ(o.texto[7].alto, 0.005);
    EXPECT_DOUBLE_EQ(o.texto[8].alto, 0.004);     // field 7: labels and legend
    EXPECT_DOUBLE_EQ(o.dib.alto_rotulo, 0.004);
    EXPECT_DOUBLE_EQ(o.dib.alto_leyenda, 0.004);
    EXPECT_DOUBLE_EQ(o.texto[10].alto, 0.0015);   // field 9 very small: the tie legend
    EXPECT_DOUBLE_EQ(o.dib.alto_estribos, 0.0015);
    fin(&o);
}

TEST_F(OpcionesPilares, CuadroYCargasEnElOrdenDeSusFicheros)
{
    // CUADPIL.PLT's second text size in the file is the record's tam_3
    defplano_cuadpil_t q;
    defplano_cuadpil_defecto(&q);
    q.tam_1 = 1, q.tam_3 = 4, q.tam_2 = 0, q.tam_4 = 2, q.tam_5 = 3, q.grosor_5 = 4;
    ASSERT_TRUE(defplano_graba_cuadpil(&q));
    opcpil_t o;
    crea(&o, 1.0 / 100.0);   // factor 0.75
    opcpil_cuadro(&o);
    EXPECT_DOUBLE_EQ(o.texto[1].alto, 0.002 * 0.75);
    EXPECT_DOUBLE_EQ(o.texto[2].alto, 0.0015 * 0.75);   // third size of the file: tam_2
    EXPECT_DOUBLE_EQ(o.texto[8].alto, 0.005 * 0.75);    // second size: tam_3
    EXPECT_DOUBLE_EQ(o.texto[10].alto, 0.003 * 0.75);
    EXPECT_DOUBLE_EQ(o.texto[13].alto, 0.004 * 0.75);
    EXPECT_EQ(o.dib.capa[5].pluma, 4);
    EXPECT_STREQ(o.dib.capa[17].nombre, "msg1551");
    EXPECT_EQ(o.dib.capa[17].pluma, 4);
    fin(&o);

    defplano_cargcim_t c;
    defplano_cargcim_defecto(&c);
    c.tam_1 = 4, c.grosor_2 = 3, c.grosor_3 = 1, c.tam_4 = 0;
    ASSERT_TRUE(defplano_graba_cargcim(&c));
    crea(&o, 1.0 / 50.0);
    opcpil_cargas_cimentacion(&o);
    EXPECT_EQ(o.dib.capa[0].pluma, 3);
    EXPECT_EQ(o.dib.capa[3].pluma, 1);
    EXPECT_EQ(o.dib.capa[7].pluma, 4);   // the file's first text size
    EXPECT_STREQ(o.dib.capa[7].nombre, "msg1452");
    EXPECT_STREQ(o.dib.capa[1].nombre, "0");
    EXPECT_DOUBLE_EQ(o.texto[1].alto, 0.0015);
    EXPECT_DOUBLE_EQ(o.dib.alto_cota, 0.0015);
    fin(&o);
}

TEST_F(OpcionesPilares, CapasDefinidasDeNuevoEnCadaPlano)
{
    opcpil_t o;
    crea(&o, 1.0 / 50.0);
    opcpil_despiece(&o);
    for (const char *ruta : {"/usr/VELK/PLANOS/P1.FPL", "/usr/VELK/PLANOS/P2.FPL"}) {
        SCOPED_TRACE(ruta);
        opcpil_reinicia_capas(&o);
        EXPECT_EQ(o.dib.capa[2].capa, VPLAN_NOCAMBIAR);
        vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
        ASSERT_NE(s, nullptr);
        dcpcapa_activa_capa_canal(s, &o.dib.capa[0]);
        vplan_linea(s, 0, 0, 1, 0);
        dcpcapa_activa_capa_canal(s, &o.dib.capa[2]);
        vplan_linea(s, 0, 0, 0, 1);
        vplan_cierra_salida(s);
        const prueba_fpl_t f = prueba_lee_fpl(ruta);
        EXPECT_EQ(f.capas, (std::map<int, std::string>{{1, "msg1437"}, {2, "msg1439"}}));   // slot 2, the bars
        EXPECT_EQ(f.lineas_de(2), 1);
    }
    fin(&o);
}

}   // namespace
