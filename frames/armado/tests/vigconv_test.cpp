// Tests of a stored frame turned back into working records: the index
// checks over damaged frames, the spans, columns and trimmers of a stored
// frame rebuilt into an equal frame, the nodes fitted to the spans, the
// anchorage minima by kind, and the type files of typified positions.
#include "vigconv.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "barra.h"
#include "brochal.h"
#include "celosia.h"
#include "estribo.h"
#include "datmater.h"
#include "obra.h"
#include "opccalc.h"
#include "pilport.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "tramo.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigcrea.h"
#include "vigbarra.h"
#include "vigdatos.h"

namespace {

class VigConv : public PruebaCajas {};

// Two spans of 4 m at level 3 on three born columns 0.30 x 0.30.
struct portico *almacenado()
{
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P1");
    prueba_portico_pilar(p, 0, 0.0, 0.30, "C1");
    prueba_portico_pilar(p, 1, 0.0, 0.30, "C2");
    // The third column hangs from vertex 1 with an offset of 4 m, which puts it at x = 8, the
    // frame's end. Nodes are numbered in the order they are added, and the span indices below rely
    // on that order.
    prueba_portico_pilar(p, 1, 4.0, 0.30, "C3");
    p->tramo[0].indNudoOrg = 0;
    p->tramo[0].indNudoExt = 1;
    p->tramo[1].indNudoOrg = 1;
    p->tramo[1].indNudoExt = 2;
    return p;
}

TEST_F(VigConv, PorticosDanyadosSeRechazan)
{
    // Each case spoils one index or count of an otherwise good frame and holds a piece of the
    // report that must name the damaged record. With one fault per frame, the test can demand
    // exactly one report.
    struct caso_t {
        const char *nombre;
        std::function<void(struct portico *)> danya;
        const char *registro;
    };
    const std::vector<caso_t> casos = {
        {"vertice de un nudo fuera", [](struct portico *p) { p->nudo[2].vertice = 9; }, "nudo, v"},
        {"nudo de un tramo fuera", [](struct portico *p) { p->tramo[1].indNudoExt = 3; }, "tramo, nudo de extremo"},
        {"barra de un tramo que no existe",
         [](struct portico *p) {
             prueba_portico_barra(p, BARRA_POS, 0, 4, 1);
             ((struct barra *)arr_GetPuntero(p->barras, 0))->barra.punto[0].viga = 2;
         },
         "barra, tramo"},
        {"estribos de un tramo que no existe", [](struct portico *p) { prueba_portico_estribo(p, 5, 0, 1); },
         "estribos fuera"},
        {"celosia de un tramo que no existe",
         [](struct portico *p) {
             prueba_portico_celosia(p, 0.1, 0.2);
             {
                 // Both points are moved to span 7 of a frame with two spans, so the piece agrees
                 // with itself and only the span index is out of range.
                 struct celosia *c = (struct celosia *)arr_GetPuntero(p->celosias, 0);
                 c->barra.punto[0].viga = c->barra.punto[1].viga = 7;
             }
         },
         "as fuera"},
        {"pilar sin piezas", [](struct portico *p) { p->nudo[0].datosPilar.numTramos = 3; }, "piezas del pilar"},
    };
    for (const caso_t &c : casos) {
        struct portico *p = almacenado();
        c.danya(p);
        BOOL ok = CIERTO;
        // The numbers 3 and 12 are passed only to identify the frame to the reader of the report.
        // The checks below look for them in the text.
        const auto cajas = prueba_informes([&] { ok = vig_portico_consistente(p, 3, 12); });
        EXPECT_FALSE(ok) << c.nombre;
        ASSERT_EQ(cajas.size(), 1u) << c.nombre;
        EXPECT_NE(cajas[0].find("Grupo 3"), std::string::npos) << cajas[0];
        EXPECT_NE(cajas[0].find("12"), std::string::npos) << cajas[0];
        EXPECT_NE(cajas[0].find(c.registro), std::string::npos) << c.nombre << ": " << cajas[0];
        // The node damage is undone before the release: a count of three pieces over an array of
        // one would send a walk by that count past its end. The comparison goes through
        // std::string because registro is a plain pointer, and == between two pointers would
        // compare addresses, not texts.
        if (c.registro == std::string("piezas del pilar")) p->nudo[0].datosPilar.numTramos = 1;
        if (c.registro == std::string("nudo, v")) p->nudo[2].vertice = 1;
        vig_libera_portico(p);
    }
    // The counterpart of the cases: a stirrup set in span 1, the last valid index, passes without
    // any report, so the check does not refuse an index for being at the limit.
    struct portico *p = almacenado();
    prueba_portico_estribo(p, 1, 0, 1);
    EXPECT_TRUE(prueba_informes([&] { EXPECT_TRUE(vig_portico_consistente(p, 3, 12)); }).empty());
    vig_libera_portico(p);
}

TEST_F(VigConv, IdaYVueltaDeUnPorticoAlmacenado)
{
    struct portico *p = almacenado();
    array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0);
    array_t *tramos = arr_CrearPunteros(), *pilares = arr_CrearPunteros(), *brochales = arr_CrearPunteros();
    ASSERT_TRUE(vig_portico_consistente(p, 1, 1));
    vig_vertices_de_portico(p, vertices);
    EXPECT_EQ(arr_GetNumElementos(vertices), 3u);
    // The last argument is the job, needed for prestressed spans. These spans are plain, so NULL
    // is enough here.
    ASSERT_TRUE(vig_tramos_de_portico(p, tramos, 0.03, 0.03, 0.03, 0.7, NULL));
    ASSERT_EQ(arr_GetNumElementos(tramos), 2u);
    EXPECT_STREQ(tr_nombre_tramo((const struct tr_tramo_t *)arr_GetPuntero(tramos, 1)), "T2");
    ASSERT_TRUE(prueba_informes([&] { EXPECT_TRUE(vig_pilares_brochales_de_portico(p, tramos, pilares, brochales)); }).empty());
    ASSERT_EQ(arr_GetNumElementos(pilares), 3u);
    EXPECT_EQ(arr_GetNumElementos(brochales), 0u);
    const struct pilar_portico *c2 = (const struct pilar_portico *)arr_GetPuntero(pilares, 1);
    uint16_t org, ext;
    // The column's origin and end are seen from the spans: the middle column is the origin of span
    // 1 and the end of span 0, hence org 1 and ext 0. It holds both spans in its list.
    pil_tramos_org_ext(c2, &org, &ext);
    EXPECT_EQ(org, 1);
    EXPECT_EQ(ext, 0);
    EXPECT_EQ(arr_GetNumElementos(pil_tramos(c2)), 2u);

    // The new frame is filled in the order vertices, spans, nodes. The spans carry no node indices
    // of their own making in this test; the checks on indNudoOrg and indNudoExt are made once the
    // nodes exist. Comparing q with the stored p covers the fields not checked one by one.
    struct portico *q = vig_crea_portico_vacio(p->posFicheroFlechas, p->esCimentacion, 1, (const char *const *)p->nombre);
    vig_crea_vertices(q, vertices);
    vig_crea_tramos(q, tramos);
    vig_crea_nudos(q, brochales, pilares);
    EXPECT_TRUE(vig_son_iguales_porticos(p, q));
    EXPECT_EQ(q->tramo[1].indNudoOrg, 1);
    EXPECT_EQ(q->tramo[1].indNudoExt, 2);
    vig_libera_portico(q);

    // A column that does not fit the spans across refuses the conversion.
    arr_ReducirPunteros(pilares, 0, pil_libera);
    // The stored webs are 0.30 wide, so a column 0.40 across no longer matches them. The refusal
    // must leave the list empty, without the columns that did fit.
    p->nudo[1].datosPilar.tramo[0].sr.anchoy = 0.40;
    EXPECT_FALSE(prueba_informes([&] { EXPECT_FALSE(vig_pilares_brochales_de_portico(p, tramos, pilares, brochales)); }).empty());
    EXPECT_EQ(arr_GetNumElementos(pilares), 0u);

    // Nor does a span that is not plain.
    arr_ReducirPunteros(tramos, 0, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
    // The origin of the span is shifted 0.1 sideways, which the working records are not given
    // here. Span 0 is still good, but the list must come back empty and not half filled.
    p->tramo[1].despOrigen.dt = 0.1;
    EXPECT_FALSE(prueba_informes([&] { EXPECT_FALSE(vig_tramos_de_portico(p, tramos, 0.03, 0.03, 0.03, 0.7, NULL)); }).empty());
    EXPECT_EQ(arr_GetNumElementos(tramos), 0u);

    arr_Destruir(vertices);
    // The refused conversion left this list empty, so there is no span to release and NULL is
    // enough.
    arr_DestruirPunteros(tramos, NULL);
    arr_DestruirPunteros(pilares, pil_libera);
    arr_DestruirPunteros(brochales, br_libera);
    vig_libera_portico(p);
}

TEST_F(VigConv, AnclajesMinimosPorTipo)
{
    // The error code keeps the file calls from throwing. What guards the test is the check on the
    // number of concretes after the materials are read.
    std::error_code ec;
    const std::filesystem::path config = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "CONFIG";
    std::filesystem::create_directories(unidad.en("usr/VELK/CONFIG"), ec);
    std::filesystem::copy(config, unidad.en("usr/VELK/CONFIG"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    // Materials are global, so what an earlier read left is released before the files of the test
    // drive are read.
    dmater_libera();
    dmater_lee_datmater(1, 1);
    ASSERT_GT(DatMater.numHorms, 1);
    // Two concretes compatible with steel 0: the beams' and the foundation's.
    uint16_t a = 0, hv = USHRT_MAX, hc = USHRT_MAX, d = 2;
    // The first concrete compatible with the steel stands for the beams and the second for the
    // foundation. Two different indices are needed, as with a single one a mix-up of hv and hc
    // could not show.
    for (uint16_t h = 0; h < DatMater.numHorms; h++) {
        if (!DatMater.mat_acero[a].hormigon[h].compatibilidad) continue;
        if (hv == USHRT_MAX)
            hv = h;
        else if (hc == USHRT_MAX)
            hc = h;
    }
    ASSERT_NE(hc, USHRT_MAX);
    struct caso_t {
        int32_t tipo;
        BOOL cim;
        uint16_t horm;
        int pos;   // 1 or 2
    } casos[] = {
        {BARRA_POS, FALSO, hv, 1}, {BARRA_POS, CIERTO, hc, 2}, {BARRA_NEG, FALSO, hv, 2},
        {BARRA_MONTAJE, CIERTO, hc, 1}, {BARRA_ALMA, FALSO, hv, 2}, {BARRA_ALMA, CIERTO, hc, 2},
    };
    for (const caso_t &c : casos) {
        uint8_t ancl = 0, lon = 0;
        vig_anclaje_minimo(c.tipo, a, d, hv, hc, FALSO, c.cim, &ancl, &lon);
        // The expected values come from the material tables themselves, for both positions, so the
        // test fixes which table entry is chosen and not its number.
        uint16_t a1 = dmater_anclaje_minimo_pos_I(a, c.horm, d, FALSO), a2 = dmater_anclaje_minimo_pos_II(a, c.horm, d, FALSO);
        uint16_t l1 = dmater_long_patilla_pos_I(a, c.horm, d, FALSO), l2 = dmater_long_patilla_pos_II(a, c.horm, d, FALSO);
        EXPECT_EQ(ancl, c.pos == 1 ? a1 : a2) << c.tipo << " " << c.cim;
        EXPECT_EQ(lon, c.pos == 1 ? l1 : l2) << c.tipo << " " << c.cim;
    }
    // Stirrups have no anchorage minimum here. The call reports once and leaves the 77 in place,
    // so a caller must not take the output for a result.
    uint8_t x = 77, y = 77;
    EXPECT_EQ(prueba_informes([&] { vig_anclaje_minimo(BARRA_ESTR, a, d, hv, hc, FALSO, FALSO, &x, &y); }).size(), 1u);
    EXPECT_EQ(x, 77);
    dmater_libera();
}

TEST_F(VigConv, SeccionDePretensadas)
{
    // One family: heel 120 mm wide, 50 deep, downstand 40, 60 mm a flange;
    // its type 1 has 5 flange units.
    tipo_pretensada_t tipo = {};
    // The five units are shared between the flanges of the span. An odd number is used so that the
    // uneven split, 2 on the left and 3 on the right, is visible.
    tipo.num_min_bovedillas = 5;
    familia_pretensada_t fam = {};
    fam.alma = 0.12;
    fam.canto_tacon = 0.05;
    fam.descuelgue = 0.04;
    fam.sep_bovedillas = 0.06;
    fam.num_tipos = 1;
    fam.tipo = &tipo;
    opcVigas_t opc = {};
    // Family, options and job are linked by pointers to locals of this test. They must stay in
    // scope for all the calls, and nothing of them is to be released.
    opc.pretensadas.num_familias = 1;
    opc.pretensadas.familia = &fam;
    obra_t obra = {};
    obra.datosRes.opcVigas = &opc;
    struct caso_t {
        uint16_t tipo;
        double izq, der;
        double alma, izq_p, der_p;
    } casos[] = {
        {1, 0.5, 0.5, 0.24, 1.4, 2.1},    // 5 units: 2 left, 3 right
        {1, 0.0, 0.5, 0.18, 0.0, 3.5},    // one flange takes them all
        {1, 0.0, 0.0, 0.12, 0.0, 0.0},
        {99, 0.5, 0.3, 0.24, 0.5, 0.3},   // type 99 keeps the given widths
    };
    // The web is 0.12 plus 0.06 for each flange present: 0.24 with two, 0.18 with one, 0.12 with
    // none. Flange widths are units times the 0.7 passed in: 2 x 0.7 = 1.4 and 3 x 0.7 = 2.1, or 5
    // x 0.7 = 3.5 when one flange takes them all. For types from the catalog a given width says
    // only whether the flange exists.
    for (const caso_t &c : casos) {
        double alma, tacon, canto, desc, izq, der;
        ASSERT_TRUE(vig_datos_pretensada(1, c.tipo, c.izq, c.der, 0.7, &obra, &alma, &tacon, &canto, &desc, &izq, &der));
        EXPECT_NEAR(alma, c.alma, 1e-12) << c.tipo << " " << c.izq;
        EXPECT_NEAR(izq, c.izq_p, 1e-12) << c.tipo << " " << c.izq;
        EXPECT_NEAR(der, c.der_p, 1e-12) << c.tipo << " " << c.izq;
        EXPECT_NEAR(tacon, 0.12, 1e-12);
        EXPECT_NEAR(canto, 0.05, 1e-12);
        EXPECT_NEAR(desc, 0.04, 1e-12);
    }
    double x[6];
    // Families and types are numbered from 1. With one of each, family 2 and then type 2 are the
    // first numbers out of range, and each gives a single report and FALSO.
    EXPECT_EQ(prueba_informes([&] { EXPECT_FALSE(vig_datos_pretensada(2, 1, 0, 0, 0.7, &obra, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5])); }).size(), 1u);
    EXPECT_EQ(prueba_informes([&] { EXPECT_FALSE(vig_datos_pretensada(1, 2, 0, 0, 0.7, &obra, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5])); }).size(), 1u);

    // A prestressed span of a job without the family refuses the conversion.
    struct portico *p = almacenado();
    p->tramo[0].tipoVigaEx = vig_PRETENSADA;
    p->tramo[0].numTaconesPretensados = 1;
    p->tramo[0].taconPretensado = (struct tacon_pretensado *)mem_calloc(1, sizeof(struct tacon_pretensado));
    // The job above has only one family, so family 3 cannot be found. The failure in one span must
    // refuse the whole frame and leave no span in the list.
    p->tramo[0].taconPretensado->familia = 3;
    p->tramo[0].taconPretensado->tipo = 1;
    array_t *tramos = arr_CrearPunteros();
    EXPECT_FALSE(prueba_informes([&] { EXPECT_FALSE(vig_tramos_de_portico(p, tramos, 0.03, 0.03, 0.03, 0.7, &obra)); }).empty());
    EXPECT_EQ(arr_GetNumElementos(tramos), 0u);
    arr_DestruirPunteros(tramos, NULL);
    vig_libera_portico(p);
}

void escribe(const char *ruta, const std::string &texto)
{
    char sistema[4096];
    // The path is turned into one of the system under the test drive before it is opened.
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    // Binary mode keeps the \r\n of the texts as written. The stream is a temporary, so it is
    // closed at the end of the statement and the file is complete before anything reads it.
    std::ofstream(sistema, std::ios::binary) << texto;
}

TEST_F(VigConv, FicherosDePosicionesTipificadas)
{
    // A line holds three pairs of a number and a length, then a name. The valid line after the
    // broken one is named NO because it must not be loaded: a file is read up to its first bad
    // line and what came before is kept.
    escribe("\\USR\\VELK\\PLANAS.001", "1,200,2,300,3,400,PL-1\r\n4,250.5,5,350,6,450,PL-2\r\n7,x,8,1,9,1,MALA\r\n1,1,1,1,1,1,NO\r\n");
    escribe("\\USR\\VELK\\CUELGUE.001", "2,100,2,100,2,100,CU-1\r\n2,100,2,100,2,100\r\n2,1,2,1,2,1,NO\r\n");
    const int32_t idioma = Internacional.idioma;
    Internacional.idioma = 1;   // the catalog's language
    array_t *lista = arr_CrearPunteros();
    std::vector<std::string> cajas = prueba_informes([&] { vig_lee_posiciones_tipificadas(lista); });
    Internacional.idioma = idioma;
    // One position from CUELGUE and two from PLANAS make three. The one of kind 2 comes first in
    // the list, so the order is not that in which the files were written.
    ASSERT_EQ(arr_GetNumElementos(lista), 3u);
    const struct posicion_tipificada *c = (const struct posicion_tipificada *)arr_GetPuntero(lista, 0);
    EXPECT_EQ(c->tipo, 2);   // kind 2 from its own file
    EXPECT_STREQ(c->nombre, "CU-1");
    const struct posicion_tipificada *p2 = (const struct posicion_tipificada *)arr_GetPuntero(lista, 2);
    EXPECT_EQ(p2->tipo, 0);
    EXPECT_STREQ(p2->nombre, "PL-2");
    EXPECT_EQ(p2->campo_entero[2], 6);
    // Lengths are written in millimetres and held in metres: 250.5 becomes 0.2505. The number of
    // each pair stays an integer.
    EXPECT_DOUBLE_EQ(p2->campo_real[0], 0.2505);
    // Two warnings: CUELGUE's second line has six fields, PLANAS's third a
    // field that is no number.
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_NE(cajas[0].find("CUELGUE.001"), std::string::npos) << cajas[0];
    // The number in the report counts lines from zero: 1 for the second line of CUELGUE and 2 for
    // the third of PLANAS.
    EXPECT_NE(cajas[0].find(" 1 "), std::string::npos) << cajas[0];
    EXPECT_NE(cajas[1].find("PLANAS.001"), std::string::npos) << cajas[1];
    EXPECT_NE(cajas[1].find(" 2 "), std::string::npos) << cajas[1];
    EXPECT_NE(cajas[1].find("posiciones tipificadas"), std::string::npos) << cajas[1];
    arr_DestruirPunteros(lista, vig_libera_posicion_tipificada);
}

// A column at the frame's last vertex is measured from the last span's
// end point, as the elevation measures it: the column at 8 m converts,
// with no report, and the fitting finds the spans under it.
TEST_F(VigConv, PilarEnElUltimoVertice)
{
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P1");
    // Two spans have three vertices, so the loop runs up to 2 inclusive. The last column is placed
    // on vertex 2 itself with offset 0, unlike the shared helper, which reaches the same point
    // from vertex 1.
    for (uint16_t v = 0; v <= 2; v++) prueba_portico_pilar(p, v, 0.0, 0.30, "C");
    array_t *tramos = arr_CrearPunteros(), *pilares = arr_CrearPunteros(), *brochales = arr_CrearPunteros();
    ASSERT_TRUE(vig_tramos_de_portico(p, tramos, 0.03, 0.03, 0.03, 0.7, NULL));
    EXPECT_TRUE(prueba_informes([&] { vig_ajusta_nudos_a_tramos(p, tramos); }).empty());
    EXPECT_TRUE(prueba_informes([&] { EXPECT_TRUE(vig_pilares_brochales_de_portico(p, tramos, pilares, brochales)); }).empty());
    ASSERT_EQ(arr_GetNumElementos(pilares), 3u);
    double xorg = 0, xext = 0, yizq = 0, yder = 0;
    pil_envolvente((const struct pilar_portico *)arr_GetPuntero(pilares, 2), &xorg, &xext, &yizq, &yder);
    // The middle of the envelope gives the column's axis: 4 + 4 = 8 m. Had it been measured from
    // the start of the last span, it would come out at 4.
    EXPECT_NEAR((xorg + xext) / 2, 8.0, 1e-9);
    arr_DestruirPunteros(pilares, pil_libera);
    arr_DestruirPunteros(brochales, br_libera);
    arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
    vig_libera_portico(p);
}

TEST_F(VigConv, NudosAjustadosALosTramos)
{
    struct portico *p = almacenado();
    // The middle column is 0.40 across on webs of 0.30, and a trimmer at
    // 2 m is 3 m long across and 0.50 deep on spans 0.60 deep.
    p->nudo[1].datosPilar.tramo[0].sr.anchoy = 0.40;
    // The column is also 0.05 off the axis, so the fitting has two things to correct, width and
    // position.
    p->nudo[1].datosPilar.dt = 0.05;
    // The node array has no spare room, so it is replaced by one with a zeroed record more. The
    // copy takes over whatever the old records point to, which is why the old array alone is freed
    // and not its contents.
    struct nudo *n = (struct nudo *)mem_calloc((size_t)p->numNudos + 1, sizeof *n);
    std::memcpy(n, p->nudo, p->numNudos * sizeof *n);
    mem_free(p->nudo);
    p->nudo = n;
    // The reference is taken after the array has been replaced, since one into the old array would
    // dangle. The count grows in the same statement, so the new record is part of the frame from
    // here on.
    struct nudo &b = p->nudo[p->numNudos++];
    b.tipoNudo = NUD_BROCHAL;
    b.vertice = 0;
    b.dl = 2.0;
    vig_datos_brochal_nudo(&b.datosBrochal, 0.0, 0.0, 0.3, 3.0, 0.5);
    array_t *tramos = arr_CrearPunteros();
    ASSERT_TRUE(vig_tramos_de_portico(p, tramos, 0.03, 0.03, 0.03, 0.7, NULL));
    // The fitting changes the nodes of p and takes the spans as the measure. The column shrinks
    // from 0.40 to the 0.30 of the web and returns to the axis. The trimmer goes from 3 m across
    // to -0.15 and 0.15, the edges of the web, and from 0.50 deep to the spans' 0.60.
    vig_ajusta_nudos_a_tramos(p, tramos);
    EXPECT_NEAR(p->nudo[1].datosPilar.tramo[0].sr.anchoy, 0.30, 1e-9);
    EXPECT_NEAR(p->nudo[1].datosPilar.dt, 0.0, 1e-9);
    EXPECT_NEAR(b.datosBrochal.despOrigen.dt, -0.15, 1e-9);
    EXPECT_NEAR(b.datosBrochal.despExtremo.dt, 0.15, 1e-9);
    EXPECT_NEAR(b.datosBrochal.despOrigen.dz, 0.0, 1e-9);
    EXPECT_NEAR(b.datosBrochal.datosTNormal.extremo.alto, 0.60, 1e-9);
    // Fitted, the frame converts.
    array_t *pilares = arr_CrearPunteros(), *brochales = arr_CrearPunteros();
    EXPECT_TRUE(prueba_informes([&] { EXPECT_TRUE(vig_pilares_brochales_de_portico(p, tramos, pilares, brochales)); }).empty());
    EXPECT_EQ(arr_GetNumElementos(brochales), 1u);
    arr_DestruirPunteros(pilares, pil_libera);
    arr_DestruirPunteros(brochales, br_libera);
    arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
    vig_libera_portico(p);
}

// A stored stirrup set of span viga from dl_org to dl_ext at the spacing,
// one hoop of diameter ind_diam (steel 0).
struct estribo *set_de(struct portico *p, uint16_t viga, double dl_org, double dl_ext, double sep, uint16_t diam)
{
    // The set is appended with its interval only and then completed in place. The returned pointer
    // belongs to the frame, and a test may change the set further through it before converting.
    prueba_portico_estribo(p, viga, dl_org, dl_ext);
    struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
    e->desplEstribosIguales.dl = sep;
    e->num_cercos = e->cant_cercos = 1;
    e->ind_diam = diam;
    return e;
}

class VigConvEstribos : public VigConv {
protected:
    // Three diameters stand in for the materials, so the results do not depend on any file. serie_
    // points to diams_, and both live as long as the fixture.
    diametro_t diams_[3] = {};
    serie_diametros_t serie_ = {3, diams_};
    acero_t acero_ = {};
    datmater_t antes_ = {};
    void SetUp() override
    {
        VigConv::SetUp();
        for (int i = 0; i < 3; i++) {
            // Indices 0, 1 and 2 are diameters of 6, 8 and 10 mm with areas of 0.25, 0.50 and 0.75
            // cm2. The areas are round figures for easy sums, not those of real bars.
            diams_[i].diametro_mm = 6 + 2 * i;
            diams_[i].area_m2 = (i + 1) * 0.25e-4;
        }
        // The whole global record is kept aside before its pointers are aimed at members of this
        // fixture.
        antes_ = DatMater;
        DatMater.numAceros = 1;
        DatMater.acero = &acero_;
        DatMater.serie = &serie_;
    }
    void TearDown() override
    {
        // The old materials return before the base class tears down, so nothing after this point
        // sees pointers into a fixture about to be destroyed.
        DatMater = antes_;
        VigConv::TearDown();
    }
    std::vector<struct estribo_t> intervalos(const struct portico *p, BOOL *bien)
    {
        array_t *l = arr_CrearPunteros();
        *bien = vig_estribos_de_portico(p, l);
        // The records are copied by value so that the list can be released here. The copies are
        // shallow: tests should read only their plain fields, not follow pointers in them.
        std::vector<struct estribo_t> r;
        for (uint32_t i = 0; i < arr_GetNumElementos(l); i++) r.push_back(*(struct estribo_t *)arr_GetPuntero(l, i));
        arr_DestruirPunteros(l, est_libera);
        return r;
    }
};

TEST_F(VigConvEstribos, OrdenDeLosIntervalosDeUnTramo)
{
    // span 1 (from 4 m): A 0-1, B 1-3, C 3-4 touching, all at 0.20
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P");
    // The sets are stored out of order on purpose. The outer intervals must come before the middle
    // one in the result, because the room for B depends on where the last stirrup of A and the
    // first of C end up.
    set_de(p, 1, 1.0, 3.0, 0.20, 0);   // B, stored first
    set_de(p, 1, 0.0, 1.0, 0.20, 0);   // A
    set_de(p, 1, 3.0, 4.0, 0.20, 0);   // C
    set_de(p, 0, 0.5, 3.5, 0.25, 1);   // alone in span 0
    BOOL bien = FALSO;
    const auto v = intervalos(p, &bien);
    ASSERT_TRUE(bien);
    ASSERT_EQ(v.size(), 4u);
    // span 0 first, laid out alone: 13 stirrups, the leftover shared
    EXPECT_EQ(v[0].tramo, 0);
    // Index 1 of the fixture's series is 8 mm, given in metres in the working record.
    EXPECT_NEAR(v[0].diametro, 0.008, 1e-12);
    // then A (left), C (right) and B between them
    EXPECT_DOUBLE_EQ(v[1].xizq, 4.0);
    EXPECT_DOUBLE_EQ(v[2].xizq, 7.0);
    EXPECT_DOUBLE_EQ(v[3].xizq, 5.0);
    // The last stirrup stands numero - 1 spacings after the first. For A that is 4.10 + 4 x 0.20 =
    // 4.90, which leaves 0.10, half a spacing, at each end of its metre.
    const double ultimo_a = v[1].xest + (v[1].numero - 1) * v[1].separacion;
    EXPECT_NEAR(v[1].xest, 4.10, 1e-9);
    EXPECT_NEAR(ultimo_a, 4.90, 1e-9);
    EXPECT_NEAR(v[2].xest, 7.10, 1e-9);
    // B laid out between half a spacing after A's last and half one before
    // C's first (5.00 to 7.00): 10 stirrups, the leftover shared
    const double ultimo_b = v[3].xest + (v[3].numero - 1) * v[3].separacion;
    EXPECT_TRUE(v[3].xizq == 5.0 && v[3].xder == 7.0);
    EXPECT_EQ(v[3].numero, 10);
    // The leftover must be the same on both sides. Ten stirrups take 9 x 0.20 = 1.80 of the 2.00
    // available, so 0.10 remains at each end and the first stands at 5.10.
    EXPECT_NEAR(v[3].xest - (ultimo_a + 0.10), (v[2].xest - 0.10) - ultimo_b, 1e-9);
    EXPECT_NEAR(v[3].xest, 5.10, 1e-9);
    // laid out alone it would start at 5.10 as well, but hold 10 over 2 m
    // from 5.00: the neighbours' stretches, not B's ends, bound it
    EXPECT_GT(v[3].xest, ultimo_a + 0.10 - 1e-9);
    vig_libera_portico(p);
}

TEST_F(VigConvEstribos, DosJuegosElDeMasAreaPrimero)
{
    struct portico *p = prueba_portico_crea(1, 4.0, 3.0, "P");
    set_de(p, 0, 0.0, 1.0, 0.20, 0);   // 2 x 0.25 cm2 / 0.20 = 2.5 cm2/m
    set_de(p, 0, 1.0, 4.0, 0.25, 2);   // 2 x 0.75 cm2 / 0.25 = 6 cm2/m: first
    BOOL bien = FALSO;
    const auto v = intervalos(p, &bien);
    ASSERT_TRUE(bien);
    ASSERT_EQ(v.size(), 2u);
    // The set with more steel per metre is laid out first although it is stored second and lies
    // further along, so the order follows neither storage nor position.
    EXPECT_DOUBLE_EQ(v[0].xizq, 1.0);
    EXPECT_FALSE(v[0].xest < 1.0);
    // Twelve stirrups take 11 x 0.25 = 2.75 of the 3 m. Half of the remaining 0.25 goes before the
    // first one: 1 + 0.125 = 1.125.
    EXPECT_NEAR(v[0].xest, 1.125, 1e-9);   // 12 stirrups over 3 m, alone
    EXPECT_DOUBLE_EQ(v[1].xizq, 0.0);
    // the other is laid out up to half its spacing before the first's first
    // stirrup (0 to 1.025, 1.02 in whole cm): 6 stirrups from 0.01
    EXPECT_EQ(v[1].numero, 6);
    // The limit is 1.125 - 0.10 = 1.025, cut to 1.02. Six stirrups take 5 x 0.20 = 1.00, and half
    // of the remaining 0.02 gives 0.01.
    EXPECT_NEAR(v[1].xest, 0.01, 1e-9);
    vig_libera_portico(p);
}

TEST_F(VigConvEstribos, SeparacionFueraDelEjeSeRehusa)
{
    struct portico *p = prueba_portico_crea(1, 4.0, 3.0, "P");
    // A sideways part in the spacing cannot be expressed by an interval along the span, which has
    // only one separation. The frame is refused with one report and no interval comes back.
    set_de(p, 0, 0.0, 1.0, 0.20, 0)->desplEstribosIguales.dt = 0.05;
    BOOL bien = CIERTO;
    std::vector<struct estribo_t> v;
    EXPECT_EQ(prueba_informes([&] { v = intervalos(p, &bien); }).size(), 1u);
    EXPECT_FALSE(bien);
    EXPECT_TRUE(v.empty());
    vig_libera_portico(p);
}

TEST_F(VigConv, CelosiasDeUnPorticoAlmacenadoSeRecolocan)
{
    // one lattice span 0 to 5 of 0.30 x 0.30: 2 main girders and one over
    // the first metre, placed, stored and converted back
    const struct area a[3] = {};
    // The three zeroed areas are passed to the span, as the lattice placement is tested without
    // any reinforcement given.
    array_t *tramos = arr_CrearPunteros();
    arr_AnyadirPuntero(tramos, tr_crea_tramo(0, vig_CELOSIA, "V1", 0, 0, 3, 5, 0, 3, 0.30, 0.30, 0, 0, 0, 0, 0, 0,
                                             USHRT_MAX, USHRT_MAX, 0, 0, 0, 4, 0.03, 0.03, 0.03, 5, 5, 0, 0, a, a, a,
                                             FALSO));
    array_t *grupos = arr_CrearPunteros(), *errores = arr_CrearPunteros();
    // The call asks for two girders over the whole span and one over the first metre, which gives
    // the two groups compared below, the main one and the region one.
    cel_coloca_celosias_tramo(tramos, 0, 2, 1, 0, 1.0, 0, 0.03, 0.03, 0.03, 0.02, 0.05, grupos, errores);
    struct portico *p = prueba_portico_crea(1, 5.0, 3.0, "P");
    cel_genera_celosias(p, grupos, tramos);
    array_t *vuelta = arr_CrearPunteros();
    // The order of the groups must survive the way through the stored frame, since the loop
    // compares them index by index.
    ASSERT_TRUE(vig_celosias_de_portico(p, tramos, 0.03, 0.03, 0.03, 0.02, 0.05, vuelta, errores));
    ASSERT_EQ(arr_GetNumElementos(vuelta), 2u);
    for (uint32_t i = 0; i < 2; i++) {
        const struct celosia_t *x = (const struct celosia_t *)arr_GetPuntero(grupos, i);
        const struct celosia_t *y = (const struct celosia_t *)arr_GetPuntero(vuelta, i);
        EXPECT_EQ(x->numero, y->numero) << i;
        EXPECT_EQ(x->refuerzo, y->refuerzo) << i;
        EXPECT_DOUBLE_EQ(x->xorg, y->xorg) << i;
        EXPECT_DOUBLE_EQ(x->xext, y->xext) << i;
    }
    arr_DestruirPunteros(vuelta, cel_libera);
    // a region piece without a main piece: refused, nothing appended
    vuelta = arr_CrearPunteros();
    // Marking the main piece as a region piece leaves the span with two of these and no main one.
    // The fresh list shows that the refusal appends nothing, not even the pieces already read.
    static_cast<struct celosia *>(arr_GetPuntero(p->celosias, 0))->refuerzo = CIERTO;
    EXPECT_EQ(prueba_informes([&] {
                  EXPECT_FALSE(vig_celosias_de_portico(p, tramos, 0.03, 0.03, 0.03, 0.02, 0.05, vuelta, errores));
              }).size(),
              1u);
    EXPECT_EQ(arr_GetNumElementos(vuelta), 0u);
    arr_DestruirPunteros(vuelta, cel_libera);
    vig_libera_portico(p);
    arr_DestruirPunteros(grupos, cel_libera);
    arr_DestruirPunteros(errores, err_libera);
    arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
}

struct barra *ultima_barra(struct portico *p)
{
    // At least one bar must have been added before, because the unsigned count minus one would
    // wrap around on an empty list.
    return (struct barra *)arr_GetPuntero(p->barras, arr_GetNumElementos(p->barras) - 1);
}

// The suite's materials on the test drive: the concretes of beams and of
// foundation beams compatible with steel 0 in hv and hc.
void lee_materiales(const UnidadPrueba &unidad, uint16_t *hv, uint16_t *hc)
{
    std::error_code ec;
    const std::filesystem::path config = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "CONFIG";
    std::filesystem::create_directories(unidad.en("usr/VELK/CONFIG"), ec);
    std::filesystem::copy(config, unidad.en("usr/VELK/CONFIG"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    dmater_libera();
    dmater_lee_datmater(1, 1);
    *hv = *hc = USHRT_MAX;
    // hv gets the first concrete compatible with steel 0 and hc the second. When there are fewer,
    // the missing one stays at USHRT_MAX, so a test that needs the foundation's concrete checks hc
    // first.
    for (uint16_t h = 0; h < DatMater.numHorms; h++) {
        if (!DatMater.mat_acero[0].hormigon[h].compatibilidad) continue;
        if (*hv == USHRT_MAX)
            *hv = h;
        else if (*hc == USHRT_MAX)
            *hc = h;
    }
}

// Owns the six output lists of one conversion. As the tests read them they are, in order,
// positive, mounting, wing mounting, negative, skin and ties. An object must not be copied, since
// both copies would release the same lists.
struct listas_t {
    array_t *l[6];
    uint16_t hv = 0, hc = 0;
    listas_t()
    {
        for (array_t *&x : l) x = arr_CrearPunteros();
    }
    ~listas_t()
    {
        // The first five lists hold bars and the last one holds ties, which are another type and
        // need their own release function.
        for (int k = 0; k < 5; k++) arr_DestruirPunteros(l[k], bar_libera);
        arr_DestruirPunteros(l[5], gra_libera);
    }
    BOOL convierte(const struct portico *p)
    {
        // One empty list takes the place of the working spans and of the other three inputs. The
        // conversion then finds no span to look up, which accounts for the report expected in the
        // test of the kinds.
        array_t *vacia = arr_CrearPunteros();
        const BOOL r = vig_barras_de_portico(p, l[0], l[1], l[2], l[3], l[4], l[5], vacia, vacia, vacia, vacia, 0.03,
                                             0.05, hv, hc, FALSO);
        arr_Destruir(vacia);
        return r;
    }
    const struct barra_t *barra(int k, uint32_t i) { return (const struct barra_t *)arr_GetPuntero(l[k], i); }
};

TEST_F(VigConv, BarrasDeUnPorticoAlmacenadoPorTipo)
{
    struct portico *p = almacenado();
    prueba_portico_barra(p, BARRA_POS, 0.1, 3.9, 1);    // equal to the next: merged
    prueba_portico_barra(p, BARRA_POS, 0.1, 3.9, 1);
    prueba_portico_barra(p, BARRA_POS, 0.1, 3.9, 1);
    ultima_barra(p)->modificada = CIERTO;               // edited: kept apart
    // The bar crosses the vertex at 4 m, so its record must go from span 0 to span 1, while the
    // positives stay within span 0.
    prueba_portico_barra(p, BARRA_NEG, 3.0, 5.0, 2);
    prueba_portico_barra(p, BARRA_MONTAJE, 0.1, 7.9, 0);
    ultima_barra(p)->tipo_extendido = 2;
    prueba_portico_barra(p, BARRA_MONTAJE, 0.1, 7.9, 0);
    ultima_barra(p)->tipo_extendido = vig_MONTAJE_ALAS;
    prueba_portico_barra(p, BARRA_ALMA, 0.1, 3.9, 0);
    ultima_barra(p)->tipo_extendido = vig_PIEL_NORMAL;
    // Skin bars are stored for both faces together: four bars with three offsets. The working
    // record counts one face, hence the 2 expected below.
    ultima_barra(p)->numBarrasIguales = 4;
    ultima_barra(p)->desplBarrasIguales = vig_crea_despl_iguales(3, 0, 0, -0.1);
    prueba_portico_barra(p, BARRA_ALMA, 0.02, 0.32, 0);
    ultima_barra(p)->tipo_extendido = vig_PIEL_GRAMPO;
    // The flag of the known level at the origin is what reaches the tie's record as en_origen.
    ultima_barra(p)->cota_conocida_org = CIERTO;
    listas_t l;
    lee_materiales(unidad, &l.hv, &l.hc);
    ASSERT_NE(l.hc, USHRT_MAX);
    std::vector<std::string> cajas;
    BOOL bien = FALSO;
    cajas = prueba_informes([&] { bien = l.convierte(p); });
    ASSERT_TRUE(bien);
    ASSERT_EQ(cajas.size(), 1u);   // the span search, once
    EXPECT_NE(cajas[0].find("no est"), std::string::npos) << cajas[0];
    ASSERT_EQ(arr_GetNumElementos(l.l[0]), 2u);
    // The two equal positives become one record of 2. The edited one has the same ends and
    // diameter but stays on its own, marked as fixed, so that later work does not lose the edit.
    EXPECT_EQ(l.barra(0, 0)->numero, 2);
    EXPECT_EQ(l.barra(0, 0)->fija, 0);
    EXPECT_EQ(l.barra(0, 1)->fija, 1);
    EXPECT_EQ(l.barra(0, 0)->tramo_org, 0);
    EXPECT_EQ(l.barra(0, 0)->tramo_ext, 0);
    ASSERT_EQ(arr_GetNumElementos(l.l[3]), 1u);
    EXPECT_EQ(l.barra(3, 0)->tramo_org, 0);
    EXPECT_EQ(l.barra(3, 0)->tramo_ext, 1);
    EXPECT_EQ(l.barra(3, 0)->posicion, 1);
    ASSERT_EQ(arr_GetNumElementos(l.l[1]), 1u);
    EXPECT_EQ(l.barra(1, 0)->posicion, 2);
    ASSERT_EQ(arr_GetNumElementos(l.l[2]), 1u);
    EXPECT_EQ(l.barra(2, 0)->posicion, vig_MONTAJE_ALAS);
    ASSERT_EQ(arr_GetNumElementos(l.l[4]), 1u);
    EXPECT_EQ(l.barra(4, 0)->numero, 2);   // one face
    EXPECT_EQ(l.barra(4, 0)->posicion, 2);
    ASSERT_EQ(arr_GetNumElementos(l.l[5]), 1u);
    const struct grampo *g = (const struct grampo *)arr_GetPuntero(l.l[5], 0);
    EXPECT_EQ(g->en_origen, 1);
    EXPECT_EQ(g->tramo, 0);
    // The tie runs from 0.02 to 0.32 along the span, which gives the 0.30.
    EXPECT_NEAR(g->longitud, 0.30, 1e-9);
    // the minimum hook of a positive bar: position I of the beams' concrete
    EXPECT_NEAR(l.barra(0, 0)->long_min_seg_pata,
                dmater_anclaje_minimo_pos_I(0, l.hv, 1, FALSO) / 100.0, PORT_PREC);
    vig_libera_portico(p);
    dmater_libera();
}

TEST_F(VigConv, PielSobreLaMitadDelCantoEnPosicionII)
{
    // spans 0.30 x 0.60, mid-depth 0.30 below the top; fi20 (index 6) of
    // B 400 S in HA-25 (EHE-08 69.5.1.2, m 1.2): lbI = max(480, 400) mm,
    // least max(20, 15, 16) = 20 cm; lbII = max(672, 571) mm, least
    // max(20, 15, 22.4) = 22 cm (69.5.1.1: position II above mid-depth)
    struct caso_t {
        const char *que;
        double dz, paso;   // the lowest pair's level from the top, the pairs' spacing
        uint16_t pares;
        double minimo_cm;
    } casos[] = {
        {"wholly in the lower half", -0.50, 0.10, 2, 20},
        {"the last pair at mid-depth", -0.50, 0.10, 3, 20},
        {"a pair above mid-depth", -0.50, 0.10, 4, 22},
        {"one pair above mid-depth", -0.25, 0.10, 1, 22},
    };
    for (const caso_t &c : casos) {
        struct portico *p = almacenado();
        prueba_portico_barra(p, BARRA_ALMA, 0.1, 3.9, 6);
        struct barra *b = ultima_barra(p);
        b->tipo_extendido = vig_PIEL_NORMAL;
        b->barra.punto[0].despl.dz = b->barra.punto[1].despl.dz = c.dz;
        b->numBarrasIguales = (uint16_t)(2 * c.pares);
        struct desplaz *d = (struct desplaz *)mem_calloc(1, sizeof *d);
        // A group of 2 x pares bars has one offset fewer than bars. For two pairs they are 0.24
        // across, then 0.24 back and 0.10 up, then 0.24 across again.
        d->numDespl = (uint16_t)(2 * c.pares - 1);
        d->despl = (struct despl_t *)mem_calloc(d->numDespl, sizeof(struct despl_t));
        for (uint16_t k = 0; k < d->numDespl; k++) {   // across, then up a pair
            d->despl[k].dt = k % 2 == 0 ? 0.24 : -0.24;
            d->despl[k].dz = k % 2 == 0 ? 0. : c.paso;
        }
        // The bar takes over the offsets list, so the test does not release d; that is why it is
        // allocated with mem_calloc and not kept as a local.
        b->desplBarrasIguales = d;
        listas_t l;
        lee_materiales(unidad, &l.hv, &l.hc);
        // Real working spans are passed this time instead of an empty list, since the depth of the
        // section is needed to tell which half a pair lies in.
        array_t *tramos = arr_CrearPunteros(), *vacia = arr_CrearPunteros();
        ASSERT_TRUE(vig_tramos_de_portico(p, tramos, 0.03, 0.03, 0.03, 0.7, NULL));
        BOOL bien = FALSO;
        prueba_informes([&] {
            bien = vig_barras_de_portico(p, l.l[0], l.l[1], l.l[2], l.l[3], l.l[4], l.l[5], tramos, vacia, vacia,
                                         vacia, 0.03, 0.05, l.hv, l.hc, FALSO);
        });
        ASSERT_TRUE(bien) << c.que;
        ASSERT_EQ(arr_GetNumElementos(l.l[4]), 1u) << c.que;
        EXPECT_NEAR(l.barra(4, 0)->long_min_seg_pata, c.minimo_cm / 100, PORT_PREC) << c.que;
        arr_Destruir(vacia);
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        vig_libera_portico(p);
        // Each case reads the materials anew through lee_materiales, so they are released at the
        // end of every turn.
        dmater_libera();
    }
}

TEST_F(VigConv, BarrasInconsistentesSeRehusan)
{
    struct caso_t {
        const char *nombre;
        std::function<void(struct barra *)> danya;
        const char *texto;
    };
    // Three skin bars cannot be shared evenly between two faces. Equal bars 0.2 apart along the
    // frame do not share one pair of ends, so a single record with a count cannot stand for them.
    const std::vector<caso_t> casos = {
        {"piel impar",
         [](struct barra *b) {
             b->tipo = BARRA_ALMA;
             b->tipo_extendido = vig_PIEL_NORMAL;
             b->numBarrasIguales = 3;
             b->desplBarrasIguales = vig_crea_despl_iguales(2, 0, 0, -0.1);
         },
         "impar"},
        {"iguales desplazadas a lo largo",
         [](struct barra *b) {
             b->numBarrasIguales = 2;
             b->desplBarrasIguales = vig_crea_despl_iguales(1, 0.2, 0, 0);
         },
         "a lo largo"},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        struct portico *p = almacenado();
        prueba_portico_barra(p, BARRA_POS, 0.1, 3.9, 1);
        // The ends differ from those of the first bar, so the two are not merged and the damage
        // touches the second one alone.
        prueba_portico_barra(p, BARRA_POS, 0.5, 3.5, 1);
        c.danya(ultima_barra(p));
        listas_t l;
        lee_materiales(unidad, &l.hv, &l.hc);
        BOOL bien = CIERTO;
        const auto cajas = prueba_informes([&] { bien = l.convierte(p); });
        EXPECT_FALSE(bien);
        // The refusal is looked for in the last report because others, such as that of the span
        // search, may come before it. Bars are numbered from 1 in the text, so the damaged one is
        // Barra 2.
        ASSERT_FALSE(cajas.empty());
        EXPECT_NE(cajas.back().find(c.texto), std::string::npos) << cajas.back();
        EXPECT_NE(cajas.back().find("Barra 2"), std::string::npos) << cajas.back();
        // The first bar was good, yet no list may keep it: a refused frame leaves all six lists
        // empty.
        for (array_t *x : l.l) EXPECT_EQ(arr_GetNumElementos(x), 0u);
        vig_libera_portico(p);
        dmater_libera();
    }
}

}   // namespace
