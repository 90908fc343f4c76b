// Tests of a job's geometry in an interchange text: a small job read from
// its golden text and written back to the same text, an import into the
// job it came from, and the files the import refuses with the job left
// as it was.
#include "imp_exp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "cotas.h"
#include "ep2menu.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "piezas.h"
#include "prueba_grupos_obra.h"
#include "prueba_intercambio.h"
#include "prueba_miembro.h"
#include "prueba_obra.h"
#include "recurgen.h"
#include "velkstr.h"

namespace {

// Two groups (two floors and one), three floors, a column of rectangles
// and one of circles, a closed and an open contour, a line each way.
const char *const GOLDEN =
    "~VERSION|BRALDEN Espacial|1|\r\n"
    "~OBRA|Obra de prueba|2|3|2|2|2|\r\n"
    "~CIMENTACION|Losa|-1.5|\r\n"
    "~GRUPO|1|Bajos|2|\r\n"
    "~GRUPO|2|Cubierta|1|\r\n"
    "~PLANTA|1|Baja|3.5|\r\n"
    "~PLANTA|2|Primera|3|\r\n"
    "~PLANTA|3|Cubierta|2.8|\r\n"
    "~PILAR|1|P1|1|2|0.1|-0.05|5|30|0|2|S|\r\n"
    "~PILAR|2|P2|5|2|0|0|2|0|0|2|S|\r\n"
    "~CONTORNO|1|Borde|S|13|S|SNS|3|\r\n"
    "~CONTORNO|2|Eje|N|1|N|SSS|2|\r\n"
    "~LINEA_REPLANTEO|1|A|S|SSN|H|3|\r\n"
    "~LINEA_REPLANTEO|2|B|N|NSS|V|4|\r\n"
    "~TRAMO_PILAR_RECT|1|1|0.3|0.4|\r\n"
    "~TRAMO_PILAR_RECT|1|2|0.3|0.4|\r\n"
    "~TRAMO_PILAR_RECT|1|3|0.25|0.25|\r\n"
    "~TRAMO_PILAR_CIRC|2|1|0.35|\r\n"
    "~TRAMO_PILAR_CIRC|2|2|0.35|\r\n"
    "~TRAMO_PILAR_CIRC|2|3|0.3|\r\n"
    "~VERTICE_CONTORNO|1|1|0|0|\r\n"
    "~VERTICE_CONTORNO|1|2|10|0|\r\n"
    "~VERTICE_CONTORNO|1|3|10|8|\r\n"
    "~VERTICE_CONTORNO|2|1|0|4|\r\n"
    "~VERTICE_CONTORNO|2|2|10|4|\r\n";

// Replaces the first match only. A pattern that is not there records a failure and gives the text
// back unchanged, so a case whose change did not apply is reported instead of passing as the
// golden text.
std::string cambia(std::string texto, const std::string &de, const std::string &a)
{
    const size_t p = texto.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) texto.replace(p, de.size(), a);
    return texto;
}

// Each test starts with an empty job titled "Nueva" and works on files of the test unit, so an
// import that is refused can be recognised by that title and by the zero counts.
class ImpExp : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_copia_carpeta_modo(unidad.en("usr/VELK/Q8W"));
        res_InicRecursos(EP_RECURSOS, 1);
        obra_crea(&o, CIERTO, CIERTO);
        o.nombre = cad_duplica("\\OBRA.Q8E");
        o.titulo_1 = cad_duplica("Nueva");
    }
    void TearDown() override
    {
        // The job goes first, while the resources and the test unit it was created under are still
        // there; the base class is taken down last, in the reverse order of SetUp.
        obra_libera(&o);
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        PruebaObra::TearDown();
    }
    void escribe(const std::string &nombre, const std::string &texto)
    {
        // Binary mode keeps each CR LF as it stands in the text, which the byte for byte
        // comparison with the golden text relies on.
        std::ofstream f(unidad.en(nombre), std::ios::binary);
        f << texto;
    }
    std::string lee(const std::string &nombre) { return UnidadPrueba::lee(unidad.en(nombre)); }
    // Imports the text into the job; the boxes shown.
    std::vector<std::string> importa(const std::string &texto, bool *bien)
    {
        // The same file is overwritten on each call, so one test can import several texts in turn.
        escribe("ENTRA.TXT", texto);
        return prueba_informes([&] { *bien = imp_exp_importa(&o, "/ENTRA.TXT") != 0; });
    }
    obra_t o{};
};

// The import is checked field by field before the export, because two errors that cancel out, one
// in reading and one in writing, would still give the same text.
TEST_F(ImpExp, UnaObraLeidaDeSuTextoSeGrabaConElMismoTexto)
{
    bool bien = false;
    const auto cajas = importa(GOLDEN, &bien);
    ASSERT_TRUE(bien);
    EXPECT_TRUE(cajas.empty());
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
    EXPECT_STREQ(o.titulo_1, "Obra de prueba");
    EXPECT_DOUBLE_EQ(o.cotaCim, -1.5);
    ASSERT_EQ(o.numGrupos, 2);
    EXPECT_EQ(o.grupo[0].numPlantas, 2);
    ASSERT_EQ(o.numPlantas, 3);
    // Records count from 1 and the arrays from 0: floor 3 of the text, 2.8 high, is planta[2].
    EXPECT_DOUBLE_EQ(o.planta[2].altura, 2.8);
    ASSERT_EQ(o.numPilares, 2);
    // fixing kinds through the table, the angle in radians
    EXPECT_EQ(o.pilar[0].fijacion, 0);
    // The file's number is not the stored one: P1 has 5 in its record and is stored as 0, P2 has 2
    // and is stored as 5.
    EXPECT_EQ(o.pilar[1].fijacion, 5);
    // The record holds 30 degrees, stored as pi/6, hence a tolerance here where the other lengths
    // are compared directly.
    EXPECT_NEAR(o.pilar[0].giro, M_PI / 6, 1e-12);
    ASSERT_EQ(o.pilar[0].numPlantas, 3);
    EXPECT_DOUBLE_EQ(descpiez_hdim_y(o.pilar[0].planta[1].pieza), 0.4);
    EXPECT_EQ(descpiez_tipo(o.pilar[1].planta[2].pieza), DESCPIEZ_HORMIGON_CIRCULAR);
    ASSERT_EQ(o.numContornos, 2);
    // The pen is stored one lower than it is written: 13 in the record becomes 12, and the export
    // below must give 13 again.
    EXPECT_EQ(o.contorno[0].pluma, 12);
    EXPECT_TRUE(o.contorno[0].cerrado);
    // The second letter of SNS is the N, and it lands at index 1.
    EXPECT_FALSE(o.contorno[0].visible_en_grupos[1]);
    EXPECT_EQ(o.contorno[0].numVertices, 3);
    ASSERT_EQ(o.numLineasRepl, 2);
    EXPECT_FALSE(o.lineaRepl[1].visible);
    // The direction is not in the line itself but in the job's point list, at the index the line
    // holds in punto.
    EXPECT_EQ(o.puntos->PunBase.lista[o.lineaRepl[1].punto].horver.HoV, 'V');

    // The whole file must match, so the order of the records, the number format, the degrees and
    // the pen and fixing numbers are all converted back here.
    imp_exp_exporta(&o, "/SALE.TXT");
    EXPECT_EQ(lee("SALE.TXT"), GOLDEN);

    // into the job it came from: only the contours are added again
    const auto otra = importa(GOLDEN, &bien);
    ASSERT_TRUE(bien);
    EXPECT_EQ(o.numPilares, 2);
    EXPECT_EQ(o.numLineasRepl, 2);
    // Two contours from each import make four, so a contour is not matched by its name: the second
    // "Eje" is at index 3 beside the first.
    EXPECT_EQ(o.numContornos, 4);
    EXPECT_STREQ(o.contorno[3].nombre, "Eje");
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

TEST_F(ImpExp, LosSinNombreTomanNombresCorrientesYLaDireccionDesconocidaEsVertical)
{
    std::string texto = cambia(GOLDEN, "~CONTORNO|2|Eje|", "~CONTORNO|2||");
    // X is neither H nor V; the import accepts it and the line ends up vertical.
    texto = cambia(texto, "|NSS|V|4|", "|NSS|X|4|");
    texto = cambia(texto, "~LINEA_REPLANTEO|1|A|", "~LINEA_REPLANTEO|1||");
    texto = cambia(texto, "|P2|", "|   |");   // blanks: a column without reference
    bool bien = false;
    importa(texto, &bien);
    ASSERT_TRUE(bien);
    ASSERT_EQ(o.numPilares, 2);
    // P1 is taken by the first column, so the blank reference becomes P2.
    EXPECT_STREQ(o.pilar[1].ref, "P2");   // the next free one, after those with references
    EXPECT_STREQ(o.contorno[1].nombre, "C1");
    EXPECT_STREQ(o.lineaRepl[0].nombre, "L1");
    EXPECT_EQ(o.puntos->PunBase.lista[o.lineaRepl[1].punto].horver.HoV, 'V');
    importa(texto, &bien);   // the lines are there: skipped, the contour named on
    ASSERT_TRUE(bien);
    // The second import adds "Borde" at index 2 and the unnamed contour at index 3; C1 is in use
    // since the first import, so it takes C2.
    EXPECT_STREQ(o.contorno[3].nombre, "C2");
    EXPECT_EQ(o.numLineasRepl, 2);
}

TEST_F(ImpExp, LosFicherosQueNoCuadranSeRechazanSinTocarLaObra)
{
    // Each case makes one change to the golden text. The floors 3 + 1 do not add up to the 3
    // announced, and the fixing 65541 is 65536 + 5, which would pass as a valid 5 if it were cut
    // to 16 bits. mensaje is a fragment of the expected box and may stop in the middle of a word.
    struct Caso {
        const char *nombre;
        std::string texto;
        const char *mensaje;
    } casos[] = {
        {"221 grupos", cambia(GOLDEN, "~OBRA|Obra de prueba|2|", "~OBRA|Obra de prueba|221|"), "220 grupos"},
        {"plantas que no suman", cambia(GOLDEN, "~GRUPO|1|Bajos|2|", "~GRUPO|1|Bajos|3|"), "no suman"},
        {"fijacion 0", cambia(GOLDEN, "|-0.05|5|30|", "|-0.05|0|30|"), "entre 1 y 9"},
        {"fijacion de mas de 16 bits", cambia(GOLDEN, "|-0.05|5|30|", "|-0.05|65541|30|"), "campo 6 del registro PILAR"},
        {"gpi en grupo de dos plantas", cambia(GOLDEN, "|P2|5|2|0|0|2|0|0|2|S|", "|P2|5|2|0|0|2|0|1|2|S|"), "no son v"},
        {"cerrado de dos vertices", cambia(GOLDEN, "|Eje|N|1|", "|Eje|S|1|"), "menos v"},
        {"visibilidad corta", cambia(GOLDEN, "|SNS|3|", "|SN|3|"), "3 letras S o N"},
        {"visibilidad con otra letra", cambia(GOLDEN, "|SSN|H|", "|SXN|H|"), "LINEA_REPLANTEO"},
        {"falta un tramo", cambia(GOLDEN, "~TRAMO_PILAR_CIRC|2|3|0.3|\r\n", ""), "TRAMO_PILAR_RECT,TRAMO_PILAR_CIRC"},
        {"altura de 25", cambia(GOLDEN, "|Baja|3.5|", "|Baja|25|"), "20"},
        {"cota de cimentacion", cambia(GOLDEN, "|Losa|-1.5|", "|Losa|-41|"), "40"},
        {"cortado", std::string(GOLDEN).substr(0, std::string(GOLDEN).find("~CONTORNO")), "CONTORNO"},
        {"tramo de 10 m", cambia(GOLDEN, "|2|3|0.3|", "|2|3|10|"), "10"},
    };
    // All the cases share one job: a refused import that left something behind would fail its own
    // checks and upset the next cases.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Starts as true so that the check below depends on the import having set it.
        bool bien = true;
        const auto cajas = importa(c.texto, &bien);
        EXPECT_FALSE(bien);
        ASSERT_FALSE(cajas.empty());
        EXPECT_NE(cajas.back().find(c.mensaje), std::string::npos) << cajas.back();
        EXPECT_EQ(o.numGrupos, 0);
        EXPECT_STREQ(o.titulo_1, "Nueva");
    }
    // groups that differ from the job's: nothing changes
    prueba_grupo_de_plantas(&o, 1);
    prueba_grupo_de_plantas(&o, 2);
    // Taken after the groups are added, so the exact comparison below shows whether the refused
    // file's -1.5 reached the job.
    const double cota = o.cotaCim;
    bool bien = true;
    const auto cajas = importa(GOLDEN, &bien);
    EXPECT_FALSE(bien);
    ASSERT_FALSE(cajas.empty());
    EXPECT_NE(cajas.back().find("no coinciden"), std::string::npos) << cajas.back();
    EXPECT_EQ(o.cotaCim, cota);
    EXPECT_EQ(o.numPilares, 0);
}

TEST_F(ImpExp, CadaPilarTomaLosTramosDeSuNumeroEnCualquierOrden)
{
    const std::string p1 = "~PILAR|1|P1|1|2|0.1|-0.05|5|30|0|2|S|\r\n";
    const std::string p2 = "~PILAR|2|P2|5|2|0|0|2|0|0|2|S|\r\n";
    // The inner change removes column 1 and the outer one puts it back after column 2; the section
    // records are left in their place.
    const std::string texto = cambia(cambia(GOLDEN, p1, ""), p2, p2 + p1);   // 2 before 1
    bool bien = false;
    importa(texto, &bien);
    ASSERT_TRUE(bien);
    ASSERT_EQ(o.numPilares, 2);
    // The record's number decides the index, so column 1 is still first. Sections handed out in
    // file order would give P1 the circles of column 2.
    EXPECT_STREQ(o.pilar[0].ref, "P1");
    EXPECT_EQ(descpiez_tipo(o.pilar[0].planta[0].pieza), DESCPIEZ_HORMIGON_RECTANGULAR);
    EXPECT_DOUBLE_EQ(descpiez_hdim_x(o.pilar[0].planta[2].pieza), 0.25);
    EXPECT_DOUBLE_EQ(descpiez_hdiam(o.pilar[1].planta[0].pieza), 0.35);
}

TEST_F(ImpExp, UnaObraConPiezasMetalicasOGenericasNoSeExporta)
{
    bool bien = false;
    importa(GOLDEN, &bien);
    ASSERT_TRUE(bien);
    EXPECT_TRUE(imp_exp_exportable(&o));
    // The column owns its piece, so the old one is released before its pointer is replaced. The
    // last one put in is released with the job in TearDown.
    descpiez_libera(o.pilar[1].planta[0].pieza, o.datosRes.series_perfiles);
    o.pilar[1].planta[0].pieza = prueba_pieza_cuadrada(0.2);
    // One piece on one floor is enough to make the whole job not exportable.
    EXPECT_FALSE(imp_exp_exportable(&o));
    // a generic solid piece has no record either
    descpiez_libera(o.pilar[1].planta[0].pieza, o.datosRes.series_perfiles);
    o.pilar[1].planta[0].pieza = descpiez_crea_rectangulo_macizo(0.3, 0.3, NULL);
    EXPECT_FALSE(imp_exp_exportable(&o));
    descpiez_libera(o.pilar[1].planta[0].pieza, o.datosRes.series_perfiles);
    o.pilar[1].planta[0].pieza = descpiez_crea_hormigon_rectangular(0.3, 0.3);
    // The answer follows the pieces the job has now: with a concrete rectangle back in place,
    // among circles on the other floors, the job can be exported again.
    EXPECT_TRUE(imp_exp_exportable(&o));
}

}  // namespace
