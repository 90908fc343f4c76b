// Tests of the loads, their contours and rectangle records.
#include "cargas.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "contorno.h"
#include "copiapl.h"
#include "leeplant.h"
#include "progreso.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "rectan2.h"
#include "recintos.h"
#include "velknomb.h"
#include "velkspy.h"

namespace {

// A new list of new points.
lista_t *region(std::initializer_list<std::pair<double, double>> xy)
{
    // Points go in at the tail, so the list keeps the order of the braces and the first pair is
    // its head. The caller owns the list until it hands it to a record such as the one
    // co_crea_recinto makes.
    lista_t *r = l_crear();
    for (const auto &[x, y] : xy) l_insertar_cola(p_crea(x, y), r);
    return r;
}

class Cargas : public PruebaRegistro {};

// New loads take the current values; setters change them for the next.
TEST_F(Cargas, ValoresActuales)
{
    // These checks rest on the starting values, 1.0 and hypothesis 1, so the test has to end with
    // the same values in place.
    EXPECT_DOUBLE_EQ(cars_valor_actual(), 1.0);
    EXPECT_EQ(car_hipotesis_actual(), 1);
    carga_superficial_t *c = car_crea(co_crea(co_crea_recinto(region({{0, 0}, {1, 0}, {1, 1}})), NULL, NULL),
                                      cars_valor_actual(), car_hipotesis_actual());
    EXPECT_DOUBLE_EQ(car_valor(c), 1.0);
    EXPECT_EQ(car_hipotesis(c), 1);
    // A setter returns the value it replaces: 1.0 comes back while 2.5 goes in. Surface, point and
    // line loads have separate current values, so after 2.5 and 0.5 the line value is still 1.0.
    EXPECT_DOUBLE_EQ(cars_asigna_valor_actual(2.5), 1.0);
    EXPECT_DOUBLE_EQ(carp_asigna_valor_actual(0.5), 1.0);
    EXPECT_EQ(car_asigna_hipotesis_actual(3), 1);
    EXPECT_DOUBLE_EQ(cars_valor_actual(), 2.5);
    EXPECT_DOUBLE_EQ(carl_valor_actual(), 1.0);
    EXPECT_EQ(car_hipotesis_actual(), 3);
    // The current values live outside any load, so freeing c would not undo them. The line value
    // was not changed and needs no reset.
    cars_asigna_valor_actual(1.0);
    carp_asigna_valor_actual(1.0);
    car_asigna_hipotesis_actual(1);
    EXPECT_DOUBLE_EQ(car_asigna_valor(4., c), 1.0);
    // Hypotheses are signed: -2 is stored as given, not clamped or made positive.
    EXPECT_EQ(car_asigna_hipotesis(-2, c), 1);
    EXPECT_EQ(car_hipotesis(c), -2);
    cars_libera(c);
}

// Copies are independent; a surface load's copy has its own kept points.
TEST_F(Cargas, CopiasYLiberaciones)
{
    carga_puntual_t *p = car_crea(p_crea(1, 2), 3., 2);
    carga_puntual_t *pc = (carga_puntual_t *)carp_copia(p);
    // The copy must hold a point of its own. The original is then freed before the copy is read
    // and freed, so a shared point would be used after its release.
    EXPECT_NE(car_elemento(pc), car_elemento(p));
    EXPECT_DOUBLE_EQ(((punto_t *)car_elemento(pc))->y, 2.);
    carp_libera(p);
    EXPECT_DOUBLE_EQ(car_valor(pc), 3.);
    carp_libera(pc);

    carga_lineal_t *l = carl_crea(p_crea(0, 0), p_crea(5, 0), 2., 4);
    carga_lineal_t *lc = (carga_lineal_t *)carl_copia(l);
    // The setter hands back the end point it replaces, and the caller must free it. The copy was
    // made earlier, so its end stays at x = 5 while the original's moves to 6.
    punto_t *viejo = carl_asigna_extremo(p_crea(6, 1), l);
    EXPECT_DOUBLE_EQ(carl_extremo(lc)->x, 5.);
    p_libera(viejo);
    EXPECT_EQ(carl_hipotesis(lc), 4);
    EXPECT_DOUBLE_EQ(carl_asigna_valor(7., lc), 2.);
    carl_libera(l);
    carl_libera(lc);

    lista_t *guardada = l_crear();
    l_insertar_cola(p_crea(0.5, 0.25), guardada);
    // The contour takes over the outline, the rectangle and the kept list, and the load takes over
    // the contour. None of them is freed separately here; cars_libera does it through the load.
    contorno_carga_t *co = co_crea(co_crea_recinto(region({{0, 0}, {2, 0}, {2, 2}, {0, 2}})),
                                   rt_crea(p_crea(0, 0), p_crea(2, 0), 0.5), guardada);
    carga_superficial_t *s = car_crea(co, 1.5, 1);
    carga_superficial_t *sc = (carga_superficial_t *)cars_copia(s);
    contorno_carga_t *coc = (contorno_carga_t *)car_elemento(sc);
    ASSERT_NE(coc, co);
    // These are ASSERTs because the next lines read the head of the copied list, which needs one
    // element to exist.
    ASSERT_EQ(l_longitud(co_puntos(coc)), 1);
    EXPECT_NE(l_cabeza(co_puntos(coc)), l_cabeza(co_puntos(co)));
    EXPECT_DOUBLE_EQ(((punto_t *)l_cabeza(co_puntos(coc)))->y, 0.25);
    EXPECT_EQ(l_longitud(co_exterior(co_recinto(coc))), 4);
    EXPECT_NE(rt_p1(co_rt(coc)), rt_p1(co_rt(co)));
    EXPECT_DOUBLE_EQ(rt_ancho(co_rt(coc)), 0.5);
    cars_libera(s);    // frees the kept list's element too (leaks would show)
    cars_libera(sc);
}

// Hypotheses in order of first appearance, after what the array held.
TEST_F(Cargas, HipotesisUsadas)
{
    array_t *cargas = arr_CrearPunteros();
    // The repeated 2 is deliberate. Walking 2, 1, 2, 3 adds 2, adds 1, skips the second 2 and adds
    // 3, which gives 2, 1, 3 with no sorting.
    for (int8_t h : {2, 1, 2, 3}) arr_AnyadirPuntero(cargas, car_crea(p_crea(0, 0), 1., h));
    array_t *grupos = arr_Crear(0, elem_CHAR, 0);
    carp_hipotesis_usadas(cargas, grupos);
    std::vector<int> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(grupos); i++) v.push_back(arr_GetChar(grupos, i));
    EXPECT_EQ(v, (std::vector<int>{2, 1, 3}));
    // Again with a negative hypothesis and the array already filled.
    arr_AnyadirPuntero(cargas, car_crea(p_crea(0, 0), 1., -4));
    // The array already holds 2, 1, 3, so those hypotheses are found and not added again. Only -4
    // is new, and it lands at index 3, making four elements.
    carp_hipotesis_usadas(cargas, grupos);
    EXPECT_EQ(arr_GetNumElementos(grupos), 4u);
    // The cast compares the element as a signed byte; the same bits read as unsigned would be 252.
    EXPECT_EQ((int8_t)arr_GetChar(grupos, 3), -4);
    // A null result array gives exactly one report and the call returns, so the loads can still be
    // freed below.
    auto inf = prueba_informes([&] { carp_hipotesis_usadas(cargas, NULL); });
    EXPECT_EQ(inf.size(), 1u);
    arr_DestruirPunteros(cargas, carp_libera);
    arr_Destruir(grupos);
}

// The outline records: freeing counts the points, a copy takes the holes.
TEST_F(Cargas, Contornos)
{
    recinto_huecos_t *r = co_crea_recinto(region({{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
    // co_huecos gives the record's own list, not a copy, so inserting here adds the hole to the
    // outline itself.
    l_insertar_cola(region({{1, 1}, {2, 1}, {2, 2}}), co_huecos(r));
    contorno_carga_t *co = co_crea(r, NULL, NULL);
    // Nulls given to co_crea become an empty rectangle (no points, width 0) and an empty list, so
    // code that reads a contour finds both records present.
    ASSERT_NE(co_rt(co), nullptr);
    EXPECT_EQ(rt_p1(co_rt(co)), nullptr);
    EXPECT_DOUBLE_EQ(rt_ancho(co_rt(co)), 0.);
    ASSERT_NE(co_puntos(co), nullptr);
    EXPECT_TRUE(l_vacia(co_puntos(co)));
    // An outline with a hole copies whole, each point a new one.
    auto inf = prueba_informes([&] {
        recinto_huecos_t *c = co_copia_recinto(r);
        // A failed ASSERT leaves only the lambda; the checks after it still run.
        ASSERT_EQ(l_longitud(co_huecos(c)), 1);
        lista_t *h = (lista_t *)l_cabeza(co_huecos(c));
        EXPECT_NE(h, l_cabeza(co_huecos(r)));
        EXPECT_NE(l_cabeza(h), l_cabeza((lista_t *)l_cabeza(co_huecos(r))));
        // The count covers the exterior and the holes: 4 + 3 = 7.
        EXPECT_EQ(co_libera_recinto(c), 7);
    });
    EXPECT_TRUE(inf.empty());
    // Still 7 after the copy is gone, so the copy took no points from the original. Freeing the
    // contour also frees r.
    EXPECT_EQ(co_libera(co), 7);
    // The exterior handed out survives its record.
    recinto_huecos_t *r2 = co_crea_recinto(region({{0, 0}, {1, 0}, {0, 1}}));
    // Extracting ends the record and passes the list to the caller, so r2 is not freed here, only
    // the list.
    lista_t *ext = co_extrae_exterior(r2);
    EXPECT_EQ(l_longitud(ext), 3);
    r_libera(ext);
    lista_t *nueva = l_crear();
    contorno_carga_t *co2 = co_crea(co_crea_recinto(region({{0, 0}, {1, 0}, {0, 1}})), NULL, NULL);
    // The list replaced is the empty one made for the null argument. It is now the caller's to
    // destroy, while nueva belongs to the contour.
    lista_t *vieja = co_asigna_puntos(nueva, co2);
    l_destruir(vieja);
    // Unlike co_libera, this frees the contour but gives back its outline, which the caller must
    // free: 3 points.
    recinto_huecos_t *suelto = co_libera_contorno(co2);
    EXPECT_EQ(co_libera_recinto(suelto), 3);
}

TEST_F(Cargas, AccesoresSinRegistro)
{
    // Each of the five calls gets a null record, returns a neutral value (null or zero) and
    // reports, hence five reports.
    auto inf = prueba_informes([] {
        EXPECT_EQ(rt_p1(NULL), nullptr);
        EXPECT_EQ(rt_copia(NULL), nullptr);
        EXPECT_EQ(carp_copia(NULL), nullptr);
        EXPECT_DOUBLE_EQ(car_valor(NULL), 0.);
        EXPECT_EQ(co_libera_recinto(NULL), 0);
    });
    EXPECT_EQ(inf.size(), 5u);
}

// A floor whose surface load has holes and kept points (as a floor read
// from a file may have): its copy, saved, gives the original's bytes and
// reads back as such; an edit of the copy leaves the original as it was.
class CargasEnPlanta : public PruebaPlanta {
protected:
    // The floor of the bytes, read as a group file.
    static planta_uni_t *relee(const std::vector<uint8_t> &b)
    {
        FILE *f = tmpfile();
        if (f == nullptr) return NULL;
        planta_uni_t *pl = NULL;
        // Output may wait in the stream's buffer, so the flush is checked as well as the write. C
        // also requires a flush or a repositioning between writing and reading one stream.
        if (fwrite(b.data(), 1, b.size(), f) == b.size() && fflush(f) == 0) {
            rewind(f);
            lista_t *porRehacer = NULL;
            int16_t rehacer = 0;
            progreso_t progreso{};
            pl = lpl_lee_planta(NULL, NULL, NULL, f, &porRehacer, 1, 1, NULL, NULL, FALSO, &rehacer, NULL, NULL,
                                &progreso);
            // The reader may hand a list back through porRehacer, and this caller has to destroy
            // it.
            if (porRehacer != NULL) l_destruir(porRehacer);
        }
        fclose(f);
        return pl;
    }
};

TEST_F(CargasEnPlanta, LaCopiaGrabadaYLeidaEsElOriginalYEditarlaNoLoToca)
{
    // The last case has a hole of just two points: it encloses no area, yet it must be copied and
    // saved as it stands.
    struct caso_t {
        const char *nombre;
        std::vector<std::vector<std::pair<double, double>>> huecos;
        std::vector<std::pair<double, double>> guardados;
    } casos[] = {
        {"sin huecos ni puntos", {}, {}},
        {"un hueco", {{{1, 1}, {2, 1}, {2, 2}}}, {}},
        {"puntos guardados", {}, {{0.5, 0.5}, {3.5, 0.5}}},
        {"dos huecos, uno de dos puntos, y un punto guardado", {{{1, 1}, {2, 1}, {2, 2}}, {{3, 3}, {3.5, 3}}},
         {{0.25, 0.75}}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta_uni_t *pl = planta();
        l_insertar_cola(car_crea(p_crea(1, 1), 2.5, 2), pl->cargasp);
        recinto_huecos_t *r = co_crea_recinto(region({{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
        for (const auto &h : c.huecos) {
            lista_t *l = l_crear();
            for (const auto &[x, y] : h) l_insertar_cola(p_crea(x, y), l);
            l_insertar_cola(l, co_huecos(r));
        }
        lista_t *kept = l_crear();
        for (const auto &[x, y] : c.guardados) l_insertar_cola(p_crea(x, y), kept);
        l_insertar_cola(car_crea(co_crea(r, rt_crea(p_crea(0, 0), p_crea(1, 0.5), 0.3), kept), 4.5, 3), pl->cargass);
        const std::vector<uint8_t> original = prueba_bytes_planta(pl);
        // Without this, two failed saves would both give no bytes and every comparison below would
        // pass.
        ASSERT_FALSE(original.empty());

        planta_uni_t *copia = NULL;
        const std::vector<std::string> cajas = prueba_informes([&] { copia = pl_copia(pl); });
        EXPECT_TRUE(cajas.empty()) << (cajas.empty() ? "" : cajas[0]);
        ASSERT_NE(copia, nullptr);
        INVARIANTES_PLANTA(copia);
        // Comparing saved bytes checks what a floor file stores without listing fields. The copy
        // and the floor read back are both held against the same original bytes.
        EXPECT_EQ(prueba_bytes_planta(copia), original);
        planta_uni_t *leida = relee(prueba_bytes_planta(copia));
        ASSERT_NE(leida, nullptr);
        EXPECT_EQ(prueba_bytes_planta(leida), original);
        pl_borra(leida);

        // Every point of the copy's contour moved: the original keeps its own.
        contorno_carga_t *co = (contorno_carga_t *)car_elemento((carga_superficial_t *)l_cabeza(copia->cargass));
        // The contour's points are spread over the exterior, the kept points and one list per
        // hole. The rectangle's are in none of these, so one is changed separately below.
        std::vector<lista_t *> listas = {co_exterior(co_recinto(co)), co_puntos(co)};
        for (nodo_lista_t *n = l_primero(co_huecos(co_recinto(co))); n; n = l_siguiente(n, co_huecos(co_recinto(co))))
            listas.push_back((lista_t *)l_dato(n));
        for (lista_t *l : listas)
            for (nodo_lista_t *n = l_primero(l); n; n = l_siguiente(n, l)) ((punto_t *)l_dato(n))->x += 10;
        rt_p1(co_rt(co))->y = 9;
        EXPECT_EQ(prueba_bytes_planta(pl), original);
        // Shows that the edit does reach the saved bytes; otherwise the unchanged original would
        // prove nothing.
        EXPECT_NE(prueba_bytes_planta(copia), original);
        pl_libera(copia);
    }
}

}  // namespace
