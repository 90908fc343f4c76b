// Tests of the inclined beams, their supports and loads.
#include "vigincl.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "fichplan.h"
#include "plantesp.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "prueba_planta.h"
#include "vdefobra.h"
#include "textuni.h"
#include "vigcota.h"
#include "velkmsg.h"
#include "velkspy.h"

namespace {

// Inclined beams are kept in one list for the whole job and found by id, while their supports
// belong to a floor. A beam names a group and a support id for each end, and a support keeps the
// ids of its beams. The tests check that both sides of this link stay in step. The list, the next
// id and the change flag are global, so each test has to leave them as it found them.
class VigasInclinadas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        // Several tests compare whole Spanish messages, so the catalogue must be chosen before any
        // text is asked for.
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        // The floor-group selector holds the floors of every group, as in
        // the floor program: each group's file saved empty and read once.
        vdefObra.nombre = cad_duplica("\\OBRAS\\CASA.Q8E");
        vdefObra.titulo_1 = cad_duplica("Casa");
        char carpeta[VELK_MAX_PATH];
        vdir_ruta_sistema("\\OBRAS", carpeta, sizeof carpeta);
        // The folder has to exist before the group files are created in it, and the files before
        // the selector can load them.
        std::filesystem::create_directories(carpeta);
        vdef_crea_ficheros_grupos();
        ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
        ple_grupo_numero(0);
    }
    // The one-button boxes that f shows, as the test-run log holds them.
    std::string mensajes(const std::function<void()> &f)
    {
        const std::filesystem::path lst = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        // An old log would mix with the boxes that f shows, so it goes first.
        std::filesystem::remove(lst);
        unidad.pon("VELKTEST", "1");   // one-button boxes go to MENSAJES.LST
        f();
        unidad.quita("VELKTEST");
        // No log means no box was shown; the empty string lets a test require silence.
        return std::filesystem::exists(lst) ? UnidadPrueba::lee(lst) : "";
    }
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, -1);
        vinc_libera_todas();
        // The tests expect their first beam to have id 1, so the counter goes back as well as the
        // list.
        vinc_asigna_id_siguiente(1);
        vinc_asigna_cambios(FALSO);
        // Group 0 counts too, hence the loop from 0 to numGrupos inclusive. The fixture's floors
        // must leave the selector before ple_termina, or they would be freed twice.
        for (uint16_t g = 0; g <= vdefObra.numGrupos; g++)
            if (propias_.count(g)) ple_asigna_grupo(NULL, g);   // the fixture frees its own floors
        ple_termina();
        PruebaPlanta::TearDown();
    }
    // A floor of group g.
    planta_uni_t *planta_grupo(uint16_t g)
    {
        planta_uni_t *p = planta();
        p->nGrupo = g;
        // A group beyond those of the job gets a floor that carries its number but is not put in
        // the selector.
        if (g <= vdefObra.numGrupos) {
            // The first time, the group still holds the floor the selector loaded, which must be
            // freed before it is replaced. Later it holds a fixture floor, which the selector must
            // not free.
            if (!propias_.count(g)) ple_borra_grupo(g);
            ple_asigna_grupo(p, g);
            propias_.insert(g);
        }
        return p;
    }
    std::set<uint16_t> propias_;   // groups the selector holds a fixture floor for
    // A beam from (x0, 0) to (x1, 0) on the current floor.
    viga_t *viga_x(double x0, double x1) { return viga(VPLANA, 0.3, {apoyo(APO_NADA, x0, 0), apoyo(APO_NADA, x1, 0)}); }
};

TEST_F(VigasInclinadas, CreacionYCargas)
{
    carga_incl_t *c1 = cinc_crea(), *c2 = cinc_crea();
    EXPECT_EQ(cinc_tipo(c1), 1);
    EXPECT_EQ(cinc_hipotesis(c1), 1);
    EXPECT_EQ(cinc_valor(c1), 0);
    cinc_asigna_hipotesis(3, c2);
    cinc_asigna_valor(-250, c2);
    cinc_asigna_angulo(360, c2);
    array_t *cargas = arr_CrearPunteros();
    arr_AnyadirPuntero(cargas, c1);
    arr_AnyadirPuntero(cargas, c2);
    punto_t p = {4., 5.};
    viga_incl_t *a = vinc_crea(0, 200, 3, 4, 30, 50, cargas, &p);
    viga_incl_t *b = vinc_crea(USHRT_MAX, USHRT_MAX, 0, 0, 25, 40, NULL, &p);
    // The loads are freed right after the beams are made, and the checks on a->cargas still hold,
    // so the beam keeps its own copy.
    arr_DestruirPunteros(cargas, mem_free);
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(b->id, 2);
    EXPECT_EQ(vinc_id_siguiente(), 3);
    EXPECT_EQ(a->grIni, 0);
    EXPECT_EQ(a->grFin, 200);   // groups above 127 stay as they are
    // USHRT_MAX stands for an end without a group.
    EXPECT_EQ(b->grIni, USHRT_MAX);
    ASSERT_EQ(a->numCargas, 2);
    EXPECT_EQ(a->cargas[1].valor, -250);
    EXPECT_EQ(b->cargas, nullptr);
    // DBL_MAX marks coordinates that have not been worked out yet.
    EXPECT_EQ(a->xIni, DBL_MAX);
    EXPECT_EQ(a->zFin, DBL_MAX);
    EXPECT_DOUBLE_EQ(a->puntoPlano2.y, 5.);
    EXPECT_EQ(vinc_busca(2), b);
    EXPECT_EQ(vinc_busca(9), nullptr);
    double an = 0, ca = 0;
    // The result tells which end of the beam is in the group given: 2 for the far end, 1 for the
    // start, 0 when there is no such beam. Beam 1 goes from group 0 to group 200. The section is
    // stored in centimetres and given in metres, so 30 and 50 come out as 0.30 and 0.50.
    EXPECT_EQ(vinc_seccion(&an, &ca, 1, 200), 2);
    EXPECT_DOUBLE_EQ(an, 0.30);
    EXPECT_DOUBLE_EQ(ca, 0.50);
    EXPECT_EQ(vinc_seccion(&an, &ca, 1, 0), 1);
    EXPECT_EQ(vinc_seccion(&an, &ca, 7, 0), 0);
    EXPECT_TRUE(vinc_en_apoyo(1, 4, 200));
    // Support 3 is the one at the start, in group 0, so the id alone is not enough: group and
    // support must both match the same end.
    EXPECT_FALSE(vinc_en_apoyo(1, 3, 200));
    // Dropping the job's load cases to 2 leaves case 3 out of the beams of the group.
    planta_uni_t *pl = planta_grupo(0);
    vinc_quita_cargas_hipotesis(2, pl);
    ASSERT_EQ(a->numCargas, 1);
    EXPECT_EQ(a->cargas[0].hipotesis, 1);
    // With no load cases left every load goes, and the array becomes null along with the count.
    vinc_quita_cargas_hipotesis(0, pl);
    EXPECT_EQ(a->numCargas, 0);
    EXPECT_EQ(a->cargas, nullptr);
    vinc_libera(a);
    EXPECT_EQ(vinc_busca(1), nullptr);
    vinc_libera(a);   // no longer in the list: left alone
    auto inf = prueba_informes([] { EXPECT_EQ(cinc_tipo(NULL), 0); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_THAT(inf[0], Informe("(carg) != NULL"));
}

TEST_F(VigasInclinadas, ApoyosCompartidosHasta10cm)
{
    planta_uni_t *pl = planta_grupo(1);
    viga_t *vi = viga_x(0, 10);
    bigpilar_t *bp = pilar(20, 0);
    struct Caso { double x; uint16_t id; };
    punto_t p0 = {5., 0.};
    EXPECT_EQ(api_anyade(1, API_VIGA, &p0, vi, pl), 1);
    // A support is shared up to 0.10 m away. 5.1 is just at the limit and reuses support 1; 4.89
    // is 0.11 away and gets a new one, id 2.
    const Caso casos[] = {{5.1, 1}, {4.89, 2}, {5.0, 1}};
    for (const Caso &c : casos) {
        punto_t p = {c.x, 0.};
        EXPECT_EQ(api_anyade(2, API_VIGA, &p, vi, pl), c.id) << c.x;
    }
    punto_t pc = {20., 0.};
    EXPECT_EQ(api_anyade(3, API_PILAR, &pc, bp, pl), 3);
    // For a column the point given does not matter: the column itself identifies the support,
    // although p0 is 15 m away from it.
    EXPECT_EQ(api_anyade(4, API_PILAR, &p0, bp, pl), 3);   // the same column, any point
    apoyo_incl_t *a1 = api_busca(1, pl);
    // Beam 2 was added here twice, at 5.1 and at 5.0, and each call counts: the ids are not
    // checked for repeats.
    EXPECT_EQ(a1->numVigas, 3);
    // The position is in ten-thousandths of the beam's length, so 5 m along 10 m is 5000. A
    // support on a column has no position and holds API_SIN_POSICION.
    EXPECT_EQ(a1->posicion, 5000);
    EXPECT_EQ(api_busca(2, pl)->posicion, 4890);
    EXPECT_EQ(api_busca(3, pl)->posicion, API_SIN_POSICION);
    array_t *dv = api_de_viga(vi, pl);
    ASSERT_NE(dv, nullptr);
    EXPECT_EQ(arr_GetNumElementos(dv), 2u);
    arr_DestruirSiExiste(dv);
    EXPECT_EQ(api_de_viga(NULL, pl), nullptr);
    // The column's support follows its centre.
    bp->centro = punto_t{21., 1.};
    // The point is read from the column each time, so moving the centre needs no update of the
    // support.
    EXPECT_DOUBLE_EQ(api_punto(3, pl)->x, 21.);
    EXPECT_EQ(api_punto(9, pl), nullptr);
    // The floor's free takes the supports (the fixture frees the floor).
}

TEST_F(VigasInclinadas, MoverApoyoMueveMedioPuntoPlano)
{
    planta_uni_t *pl = planta_grupo(1);
    viga_t *vi = viga_x(0, 10);
    punto_t p = {2., 0.}, pp = {0., 0.};
    vinc_crea(1, 1, 1, 1, 30, 50, NULL, &pp);
    vinc_crea(1, 2, 1, 7, 30, 50, NULL, &pp);
    api_anyade(1, API_VIGA, &p, vi, pl);
    api_anyade(2, API_VIGA, &p, vi, pl);
    punto_t q = {4., 0.};
    // The support moves 2 m in x, and the plane point of each beam's end there moves half of that,
    // 1 m. The far end of beam 2 rests on another support, so its plane point stays.
    api_mueve(api_busca(1, pl), &q);
    EXPECT_DOUBLE_EQ(vinc_busca(1)->puntoPlano1.x, 1.);
    EXPECT_DOUBLE_EQ(vinc_busca(2)->puntoPlano1.x, 1.);
    EXPECT_DOUBLE_EQ(vinc_busca(2)->puntoPlano2.x, 0.);
    // The position follows the beam when it is given again.
    api_calcula_posicion(api_busca(1, pl));
    EXPECT_EQ(api_busca(1, pl)->posicion, 4000);
    viga_t *otra = viga_x(0, 20);
    // The supports on the old beam pass to the new one and their positions are worked out again:
    // the same 4 m is 4000 on a beam of 10 m and 2000 on one of 20 m.
    api_cambia_viga(vi, NULL, otra, pl);
    EXPECT_EQ(api_busca(1, pl)->elemento, otra);
    EXPECT_EQ(api_busca(1, pl)->posicion, 2000);
}

TEST_F(VigasInclinadas, AjusteAlExtremo)
{
    planta_uni_t *pl = planta_grupo(1);
    viga_t *vi = viga_x(0, 10);
    struct Caso { double x; int movido; double final_; };
    // The result is 1 only when the point really moves. 9.95 and 0.08 are drawn to the ends, while
    // 9.85, at 0.15 m, is too far. The point at 10 shares the support already drawn there by the
    // first case, so nothing is left to move.
    const Caso casos[] = {{9.95, 1, 10.}, {10., 0, 10.}, {0.08, 1, 0.}, {9.85, 0, 9.85}, {5., 0, 5.}};
    int16_t id = 1;
    for (const Caso &c : casos) {
        punto_t p = {c.x, 0.};
        pl_asigna_hayCambios(pl, 0);
        uint16_t a = api_anyade(id++, API_VIGA, &p, vi, pl);
        EXPECT_EQ(api_ajusta_a_extremo(a, pl), c.movido) << c.x;
        EXPECT_DOUBLE_EQ(api_busca(a, pl)->punto.x, c.final_);
        if (c.movido) {
            EXPECT_EQ(api_busca(a, pl)->posicion, c.final_ == 0. ? 0 : 10000);
        }
    }
    bigpilar_t *bp = pilar(0, 0);
    punto_t p = {0.05, 0.};
    // A support on a column is left alone even 0.05 m from the centre, as there is no beam end to
    // draw it to.
    EXPECT_EQ(api_ajusta_a_extremo(api_anyade(9, API_PILAR, &p, bp, pl), pl), 0);
    punto_t lejos = {3., 3.};
    EXPECT_EQ(api_extremo_cercano(&lejos, vi), nullptr);
}

TEST_F(VigasInclinadas, CoordenadasYDibujo)
{
    planta_uni_t *p1 = planta_grupo(1);
    viga_t *vi = viga_x(0, 10);
    planta_uni_t *p2 = planta_grupo(2);
    bigpilar_t *bp = pilar(3, 4);
    punto_t pv = {5., 0.}, pp = {1., 1.};
    viga_incl_t *vii = vinc_crea(1, 2, 0, 0, 30, 50, NULL, &pp);
    // api_anyade takes the beam's id and gives back the support's; storing it in the beam closes
    // the link both ways, and the coordinates are found through it.
    vii->apoyoIni = api_anyade(vii->id, API_VIGA, &pv, vi, p1);
    vii->apoyoFin = api_anyade(vii->id, API_PILAR, &bp->centro, bp, p2);
    cantoPlb2 = 50;   // the plain beam beside no slab: levels 0 and -0.50
    vinc_asigna_cambios(FALSO);
    vinc_actualiza_coordenadas(&vdefObra);
    EXPECT_TRUE(vinc_hay_cambios());
    EXPECT_DOUBLE_EQ(vii->xIni, 5.);
    // The mean level of the beam: the stand-in's value, or the beam-level module's once linked.
    EXPECT_DOUBLE_EQ(vii->zIni, obra_cota_planta(&vdefObra, 1) + vi_cota_media(p1, vi));
    EXPECT_DOUBLE_EQ(vii->xFin, 3.);
    EXPECT_DOUBLE_EQ(vii->zFin, obra_cota_planta(&vdefObra, 2));
    // The flag is cleared before a second pass over unchanged data: only a real change in the
    // coordinates may set it again.
    vinc_asigna_cambios(FALSO);
    vinc_actualiza_coordenadas(&vdefObra);
    EXPECT_FALSE(vinc_hay_cambios());
    // This fixture's TearDown does not reset the global depth, so it goes back to 0 here.
    cantoPlb2 = 0;
    char t[100], esperado[100];
    snprintf(esperado, sizeof esperado, "(5.00, 0.00, %.2f) - (3.00, 4.00, %.2f)", vii->zIni, vii->zFin);
    EXPECT_STREQ(vinc_texto(vii, t, sizeof t), esperado);
    double ancho;
    punto_t org{}, ext{};
    uint16_t gr = 9;
    // The drawing starts from the end that lies on the floor given. On the floor of group 2 that
    // is the far end, so the result is 2, the origin is the column at x = 3, gr is the other
    // group, and the line goes to the plane point at x = 1, not to the real start at x = 5.
    EXPECT_EQ(vinc_datos_dibujo(&ancho, &org, &ext, &gr, vii, p2), 2);
    EXPECT_EQ(gr, 1);
    EXPECT_DOUBLE_EQ(org.x, 3.);
    EXPECT_DOUBLE_EQ(ext.x, 1.);
    // A beam with no end in the floor's group gives 0, and gr is cleared from its earlier value.
    EXPECT_EQ(vinc_datos_dibujo(&ancho, &org, &ext, &gr, vii, planta_grupo(3)), 0);
    EXPECT_EQ(gr, 0);
}

TEST_F(VigasInclinadas, TextoSinCoordenadasYCorte)
{
    punto_t pp = {0., 0.};
    viga_incl_t *vii = vinc_crea(2, USHRT_MAX, 1, 1, 30, 50, NULL, &pp);
    char t[100];
    // Without coordinates the text falls back on the groups, with a question mark for an end that
    // has none.
    EXPECT_STREQ(vinc_texto(vii, t, sizeof t), "grupo 2 - grupo ?");
    char corto[8];
    memset(corto, 'Z', sizeof corto);
    // A size of 6 leaves room for five characters and the terminator, so the text is cut to
    // "grupo" with one report. The Z at index 6 shows that nothing was written past the size.
    auto inf = prueba_informes([&] { vinc_texto(vii, corto, 6); });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_THAT(inf[0], Informe("strlen(buffer) < ncars"));
    EXPECT_STREQ(corto, "grupo");
    EXPECT_EQ(corto[6], 'Z');
}

TEST_F(VigasInclinadas, ComprobacionDeApoyosBorraYAvisa)
{
    planta_uni_t *pl = planta_grupo(1);
    viga_t *vi = viga_x(0, 10);
    punto_t pp = {0., 0.}, p = {5., 0.};
    // Beam 1 keeps its support; 2 names a support the floor lacks; 3 has
    // no groups; 4 names a group the job lacks; 5 is being entered.
    viga_incl_t *v1 = vinc_crea(1, 2, 0, 1, 30, 50, NULL, &pp);
    v1->apoyoIni = api_anyade(v1->id, API_VIGA, &p, vi, pl);
    vinc_crea(2, 1, 1, 77, 30, 50, NULL, &pp);
    vinc_crea(USHRT_MAX, USHRT_MAX, 0, 0, 30, 50, NULL, &pp);
    vinc_crea(1, 250, v1->apoyoIni, 1, 30, 50, NULL, &pp);
    viga_incl_t *v5 = vinc_crea(1, 2, 88, 1, 30, 50, NULL, &pp);
    api_anyade_viga(4, api_busca(v1->apoyoIni, pl));
    api_anyade_viga(9, api_busca(v1->apoyoIni, pl));   // a beam that does not exist
    // Beam 5 names support 88, which the floor lacks. Only the mark set here keeps it from being
    // removed with the others.
    vinc_asigna_entrando((uint16_t)v5->id);
    vinc_asigna_cambios(FALSO);
    pl_asigna_hayCambios(pl, 0);
    // Only the ends in the group of this floor are checked: beam 1 also names support 1 in group
    // 2, where none was added, and still stays. The beams removed are joined in one message in the
    // order of their ids.
    std::string m = mensajes([&] { vinc_comprueba_apoyos(pl->apoyosInc, pl); });
    vinc_quita_entrando();
    EXPECT_NE(m.find("Se han borrado las vigas inclinadas cuyos apoyos ya no existen: grupo 2 - grupo 1, grupo ? - grupo ?, grupo 1 - grupo 250"),
              std::string::npos) << m;
    EXPECT_TRUE(vinc_hay_cambios());
    EXPECT_TRUE(pl_hayCambios(pl));
    EXPECT_NE(vinc_busca(1), nullptr);
    EXPECT_EQ(vinc_busca(2), nullptr);
    EXPECT_EQ(vinc_busca(3), nullptr);
    EXPECT_EQ(vinc_busca(4), nullptr);
    EXPECT_NE(vinc_busca(5), nullptr);
    apoyo_incl_t *a = api_busca(v1->apoyoIni, pl);
    // Id 9 is dropped because no such beam exists, but beam 4 was still there when the support was
    // checked. The supports are therefore cleaned before the beams are removed, and a stale id can
    // last until the next pass.
    ASSERT_EQ(a->numVigas, 2);   // 1, and 4 (removed next time, once it is gone)
    // A support whose beams have all gone is removed.
    vinc_libera(vinc_busca(1));
    // This silences the message without stopping the removal. Beam 5 is no longer marked as being
    // entered, so it has lost its protection by now.
    vinc_asigna_no_avisar(CIERTO);
    EXPECT_EQ(mensajes([&] { vinc_comprueba_apoyos(pl->apoyosInc, pl); }), "");
    vinc_asigna_no_avisar(FALSO);
    // The support has gone, but the array itself stays with no elements.
    EXPECT_EQ(arr_GetNumElementos(pl->apoyosInc), 0u);
}

TEST_F(VigasInclinadas, MensajeDeBorradoConPuntosSuspensivos)
{
    planta_uni_t *pl = planta_grupo(1);
    punto_t pp = {0., 0.};
    for (int i = 0; i < 40; i++) vinc_crea(1, 1, 50, 50, 30, 50, NULL, &pp);
    std::string m = mensajes([&] { vinc_comprueba_apoyos(pl->apoyosInc, pl); });
    // "grupo 1 - grupo 1" is 17 characters: 20 fit (378 + 17 is not below 395), then "..." once.
    std::string esperado;
    for (int i = 0; i < 20; i++) esperado += (i ? ", " : "") + std::string("grupo 1 - grupo 1");
    esperado += "...";
    EXPECT_NE(m.find(esperado), std::string::npos) << m;
    // Finding the same place from the front and from the back proves that the ellipsis was added
    // once, not for each name left out.
    EXPECT_EQ(m.find("grupo 1..."), m.rfind("grupo 1..."));
    // The limit applies to the text alone: all 40 beams are removed, and the empty list is null.
    EXPECT_EQ(vinc_lista(), nullptr);
}

TEST_F(VigasInclinadas, PosicionesFueraDeLaViga)
{
    planta_uni_t *pl = planta_grupo(1);
    // This short beam only takes the first place, so that the beam under test is number 2 in the
    // message.
    viga_x(0, 1);
    viga_t *vi = viga_x(0, 10);
    punto_t p = {5., 0.};
    api_anyade(1, API_VIGA, &p, vi, pl);
    EXPECT_EQ(vinc_comprueba_posiciones(pl->apoyosInc, pl), 1);
    // The end of the beam is 10000, so this is the first position outside it. The check then
    // returns 0 and shows a message with the point and the beam's number.
    api_busca(1, pl)->posicion = 10001;
    std::string m = mensajes([&] { EXPECT_EQ(vinc_comprueba_posiciones(pl->apoyosInc, pl), 0); });
    EXPECT_NE(m.find("El apoyo de viga inclinada en (5.00, 0.00) queda fuera de la viga 2."), std::string::npos) << m;
}

TEST_F(VigasInclinadas, CopiaDeApoyos)
{
    planta_uni_t *pl = planta_grupo(1);
    viga_x(0, 1);
    viga_t *vi = viga_x(0, 10);
    punto_t p = {5., 0.};
    apoyo_incl_t *a = api_busca(api_anyade(1, API_VIGA, &p, vi, pl), pl);
    api_anyade_viga(2, a);
    lista_t *copias = l_crear();
    l_insertar_cola((void *)0x10, copias);
    l_insertar_cola((void *)0x20, copias);
    // The element of the copy is found by place: vi is second among the floor's beams, so the copy
    // gets the second entry of copias. The two lists must therefore be in the same order.
    apoyo_incl_t *c = api_copia(a, pl_vigas(pl), copias);
    EXPECT_EQ(c->elemento, (void *)0x20);
    ASSERT_EQ(c->numVigas, 2);
    // The copy has its own array of ids, so it can be freed without touching the original.
    EXPECT_NE(c->vigas, a->vigas);
    EXPECT_EQ(c->vigas[1], 2);
    // Assigning an element returns the one held before.
    EXPECT_EQ(api_asigna_elemento(NULL, c), (void *)0x20);
    // The copy was not added to any floor, so the test has to free it.
    api_libera(c);
    l_destruir(copias);
}

}  // namespace
