// Volumes: the triangular prism, the extrusion, faces from arrays, the face
// sort, and their projection to surfaces and drawing.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "array.h"
#include "polig_c.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "vista_3d.h"
#include "vol_proy.h"
#include "volumen.h"
#include "vplan.h"

namespace {

class Volumenes : public PruebaRegistro {};

// Signed value of the plane's equation at q: positive on the side the normal points to, zero on
// the plane, negative behind it. The tests read only its sign, so it serves as a side test even if
// the normal is not of unit length.
double valor(const plano3d_t &p, const Punto3D &q) { return p.a * q.X() + p.b * q.Y() + p.c * q.Z() + p.d; }

// Every face's plane leaves the inside point on its negative side: the
// faces run counter-clockwise seen from outside.
void caras_hacia_fuera(const Volumen &v, const Punto3D &dentro)
{
    // Enough for a convex solid only, where an inside point lies behind every face plane. The
    // comparison is strict, so dentro must not lie on a face.
    for (uint32_t i = 0; i < v.num_caras(); i++) EXPECT_LT(valor(*v.plano_de_cara(i), dentro), 0.0) << "cara " << i;
}

// Corners run counter-clockwise seen from +z, which gives the outline a normal along +z. The array
// is new on each call and the caller has to destroy it.
array_t *cuadrado(double x0, double y0, double z, double lado)
{
    array_t *a = arr_Crear(0, elem_PUNTO3D, 0);
    arr_AnyadirPunto3D(a, x0, y0, z);
    arr_AnyadirPunto3D(a, x0 + lado, y0, z);
    arr_AnyadirPunto3D(a, x0 + lado, y0 + lado, z);
    arr_AnyadirPunto3D(a, x0, y0 + lado, z);
    return a;
}

// The extrusion spreads half the thickness to either side of the outline, so the square is placed
// at mid-height: z0 = 0 and lado = 1 put it at 0.5 and the cube spans z 0 to 1. The outline is
// destroyed before the volume is returned, so the volume cannot depend on it.
Volumen cubo(double x0, double y0, double z0, double lado)
{
    array_t *a = cuadrado(x0, y0, z0 + lado / 2, lado);
    Volumen v;
    v.extrusion(a, lado);
    arr_Destruir(a);
    return v;
}

TEST_F(Volumenes, PrismaConUnEspesorEnCadaEsquina)
{
    for (double k : {1.0, 1000.0}) {   // the thicknesses do not scale with the triangle
        Volumen v;
        ASSERT_TRUE(v.prisma_triangular(Punto3D(0, 0, 0), Punto3D(k, 0, 0), Punto3D(0, k, 0), 0.2, 0.2, 0.4));
        ASSERT_EQ(v.num_caras(), 5u);
        // Faces 0 and 1 are the two triangles and the other three are the four-sided flanks. Each
        // corner's thickness is split evenly about the triangle: 0.2 gives z 0.1 and -0.1, 0.4
        // gives 0.2 and -0.2. The lower triangle lists the corners in reverse so that its normal
        // points down.
        const Poligono3D *arriba = v.cara(0)->poligono(0), *abajo = v.cara(1)->poligono(0);
        EXPECT_NEAR(arriba->punto(0).Z(), 0.1, 1e-12);
        EXPECT_NEAR(arriba->punto(1).Z(), 0.1, 1e-12);
        EXPECT_NEAR(arriba->punto(2).Z(), 0.2, 1e-12);
        EXPECT_NEAR(abajo->punto(0).Z(), -0.2, 1e-12);   // B3, B2, B1
        EXPECT_NEAR(abajo->punto(1).Z(), -0.1, 1e-12);
        EXPECT_NEAR(abajo->punto(2).Z(), -0.1, 1e-12);
        EXPECT_EQ(v.cara(2)->poligono(0)->num_puntos(), 4u);
        // The coordinates k/4 and k/4 add up to k/2, short of the slanted side where they add up
        // to k, so the point stays inside at either scale.
        caras_hacia_fuera(v, Punto3D(k / 4, k / 4, 0));
    }
}

TEST_F(Volumenes, SolidoDegeneradoNoDaCaras)
{
    Volumen v;
    // All three corners lie on the line x = y = z, so they define no plane.
    EXPECT_FALSE(v.prisma_triangular(Punto3D(0, 0, 0), Punto3D(1, 1, 1), Punto3D(2, 2, 2), 0.2, 0.2, 0.2));
    EXPECT_EQ(v.num_caras(), 0u);
    EXPECT_FALSE(v.prisma_triangular(Punto3D(0, 0, 0), Punto3D(1, 0, 0), Punto3D(0, NAN, 0), 0.2, 0.2, 0.2));
    EXPECT_EQ(v.num_caras(), 0u);
    array_t *linea = arr_Crear(0, elem_PUNTO3D, 0);
    for (int i = 0; i < 4; i++) arr_AnyadirPunto3D(linea, i, 0, 0);
    EXPECT_FALSE(v.extrusion(linea, 0.3));
    EXPECT_EQ(v.num_caras(), 0u);
    arr_Destruir(linea);
    // Degenerate geometry is an ordinary outcome told by the return value alone. Fewer than three
    // points, tried next, breaks a precondition and leaves a report as well.
    EXPECT_EQ(registro(), "");
    array_t *dos = arr_Crear(0, elem_PUNTO3D, 0);
    arr_AnyadirPunto3D(dos, 0, 0, 0);
    arr_AnyadirPunto3D(dos, 1, 0, 0);
    ignora_informes(1);
    EXPECT_FALSE(v.extrusion(dos, 0.3));
    EXPECT_EQ(informes("num_de_ptos >= 3"), 1);
    arr_Destruir(dos);
}

TEST_F(Volumenes, ExtrusionRedondeadaAlMilimetro)
{
    // The odd decimals make the rounding visible: x 0.12345 has to come out as 0.123 and 1.12345
    // as 1.123.
    array_t *a = cuadrado(0.12345, 0, 0, 1);
    Volumen v;
    ASSERT_TRUE(v.extrusion(a, 0.3));
    arr_Destruir(a);
    ASSERT_EQ(v.num_caras(), 6u);
    const Poligono3D *arriba = v.cara(0)->poligono(0), *abajo = v.cara(1)->poligono(0);
    for (uint32_t i = 0; i < 4; i++) {
        EXPECT_DOUBLE_EQ(arriba->punto(i).Z(), 0.15);
        EXPECT_DOUBLE_EQ(abajo->punto(i).Z(), -0.15);
    }
    EXPECT_DOUBLE_EQ(arriba->punto(0).X(), 0.123);
    EXPECT_DOUBLE_EQ(abajo->punto(3).X(), 0.123);   // the bottom runs backwards
    EXPECT_DOUBLE_EQ(arriba->punto(1).X(), 1.123);
    caras_hacia_fuera(v, Punto3D(0.6, 0.5, 0));
}

// Builds one sloping quadrilateral per pair, rising from z 0 at y to the given z at y + 1. The
// first number is thus the face's least y and the second its greatest z, the two keys of the sort.
Volumen caras_de_alturas(const std::vector<std::pair<double, double>> &ymin_zmax)
{
    Volumen v;
    v.crea_caras((uint32_t)ymin_zmax.size());
    for (uint32_t i = 0; i < ymin_zmax.size(); i++) {
        double y = ymin_zmax[i].first, z = ymin_zmax[i].second;
        v.pon_cara(i, new PoliArray3D(Poligono3D(Punto3D(0, y, 0), Punto3D(1, y, 0), Punto3D(1, y + 1, z),
                                                 Punto3D(0, y + 1, z))));
    }
    v.calcula_planos();
    return v;
}

TEST_F(Volumenes, OrdenDeCarasPorYMenorYDesempatePorZMayor)
{
    // orden gives, for each place after the sort, the index the face had before it. In the second
    // case 0 and 1e-10 count as the same y, so the face reaching z 2 goes first; in the last one
    // 1e-8 is a real difference and the lower face stays ahead although the other is taller.
    struct { const char *caso; std::vector<std::pair<double, double>> caras; std::vector<uint32_t> orden; } casos[] = {
        {"y menor primero", {{2, 1}, {1, 1}, {3, 1}}, {1, 0, 2}},
        {"empate en y: la más alta primero", {{0, 1}, {1e-10, 2}}, {1, 0}},
        {"alturas iguales en 0.00005: se quedan", {{0, 1}, {1e-10, 1.00004}}, {0, 1}},
        {"y distinta más allá de 1e-9", {{0, 1}, {1e-8, 2}}, {0, 1}},
    };
    for (auto &c : casos) {
        Volumen v = caras_de_alturas(c.caras);
        v.ordena_caras();
        for (uint32_t i = 0; i < c.orden.size(); i++) {
            EXPECT_EQ(v.orden_de_cara(i), c.orden[i]) << c.caso;
            // the plane travels with its face
            plano3d_t p;
            // Worked out afresh from the face now in place i, to compare with the plane stored for
            // that place.
            v.cara(i)->plano(&p);
            EXPECT_DOUBLE_EQ(v.plano_de_cara(i)->c, p.c) << c.caso;
        }
    }
}

TEST_F(Volumenes, CarasDesdeArraysYEntradasMalas)
{
    // Three levels: an array of faces, each an array of pointers to polygons, each an array of
    // points. With no faces at all the call still succeeds and gives an empty volume.
    array_t *caras = arr_Crear(0, elem_PUNTERO, 0);
    Volumen v;
    EXPECT_TRUE(v.desde_caras(caras));
    EXPECT_EQ(v.num_caras(), 0u);
    array_t *cara = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(cara, cuadrado(0, 0, 0, 2));
    arr_AnyadirPuntero(caras, cara);
    ASSERT_TRUE(v.desde_caras(caras));
    ASSERT_EQ(v.num_caras(), 1u);
    EXPECT_GT(v.plano_de_cara(0)->c, 0.0);
    // Inner level first: the callback destroys the polygons along with the face's array. The outer
    // array then goes without a callback, because the face it points to no longer exists.
    arr_DestruirPunteros(cara, [](void *p) { arr_Destruir((array_t *)p); });
    arr_DestruirPunteros(caras, NULL);
    ignora_informes(2);
    EXPECT_FALSE(v.desde_caras(NULL));
    array_t *puntos = arr_Crear(0, elem_PUNTO3D, 0);   // not an array of faces
    EXPECT_FALSE(v.desde_caras(puntos));
    arr_Destruir(puntos);
    // The volume held one face before the two refused calls; a refusal empties it instead of
    // keeping the old contents.
    EXPECT_EQ(v.num_caras(), 0u);
}

std::vector<int> colores(const VolProy &vp)
{
    std::vector<int> c;
    for (uint32_t i = 0; i < vp.num_superficies(); i++) c.push_back(vp.superficie(i).color());
    return c;
}

TEST_F(Volumenes, CuboEnLaVistaOblicuaDaTresSuperficies)
{
    Volumen v = cubo(0, 0, 0, 1);
    Vista3D vista;
    // The last argument picks the projection: 0 oblique, 1 plan, 2 the x-z elevation. Faces turned
    // away from the viewer give no surface, so three of the six remain.
    VolProy vp(v, vista, 0);
    ASSERT_EQ(vp.num_superficies(), 3u);
    // seen: the front (normal -y, colour 8), the right side (+x, 15) and the top (+z, 7)
    std::vector<int> c = colores(vp);
    EXPECT_EQ(std::multiset<int>(c.begin(), c.end()), (std::multiset<int>{7, 8, 15}));
    for (uint32_t i = 0; i < 3; i++) EXPECT_GT(polig_calcula_area((const array_t *)arr_GetPuntero(vp.poligonos_de(i), 0)), 0.0);
    // (x + y, z + y/2) of the unit cube
    EXPECT_DOUBLE_EQ(vp.xmin, 0.0);
    // The corner x = 1, y = 1 gives 1 + 1 = 2, and y = 1, z = 1 gives 1 + 0.5 = 1.5 for the
    // greatest ordinate.
    EXPECT_DOUBLE_EQ(vp.xmax, 2.0);
    EXPECT_DOUBLE_EQ(vp.ymin, 0.0);
    EXPECT_DOUBLE_EQ(vp.ymax, 1.5);
    // In plan only the top is seen; in the elevation (x, z) only the front.
    EXPECT_EQ(VolProy(v, vista, 1).num_superficies(), 1u);
    VolProy alzado(v, vista, 2);
    ASSERT_EQ(alzado.num_superficies(), 1u);
    EXPECT_EQ(alzado.superficie(0).color(), 8);
}

TEST_F(Volumenes, ColorPorLaNormalDelPlano)
{
    struct { plano3d_t p; int color; } casos[] = {
        {{0, -1, 0, 0}, 8}, {{1, 0, 0, 0}, 15}, {{0, 0, 1, 0}, 7}, {{1, 0, 1, 0}, 7}, {{0, -1, 1, 0}, 7}};
    // The last two normals lean equally upwards and to a side: the top's colour 7 wins over both
    // 15 and 8.
    for (auto &c : casos) {
        array_t *pols = arr_Crear(0, elem_PUNTERO, 0);
        SupProy s(pols, c.p);
        EXPECT_EQ(s.color(), c.color) << c.p.a << " " << c.p.b << " " << c.p.c;
        // The surface is still alive here, so it must not refer to the array it was built from.
        arr_Destruir(pols);
    }
}

// A front face (plane y = 0) with a real clockwise hole and a hole that is
// only a line: the line is dropped, the hole kept, and the plane is the
// contour's, not the reversed one of the last hole.
PoliArray3D cara_frontal_con_huecos()
{
    PoliArray3D cara(Poligono3D(Punto3D(0, 0, 0), Punto3D(4, 0, 0), Punto3D(4, 0, 4), Punto3D(0, 0, 4)));
    cara.anyade(Poligono3D(Punto3D(1, 0, 1), Punto3D(1, 0, 2), Punto3D(2, 0, 2), Punto3D(2, 0, 1)));
    cara.anyade(Poligono3D(new Punto3D[3]{Punto3D(3, 0, 3), Punto3D(3.2, 0, 3), Punto3D(3.5, 0, 3)}, 3));
    return cara;
}

TEST_F(Volumenes, SuperficieConHuecosGuardaElPlanoDelContorno)
{
    PoliArray3D cara = cara_frontal_con_huecos();
    Vista3D vista;
    SupProy s;
    // proyecta returns 0 when the face gives a surface and 1 when it is not seen; in the latter
    // case the surface is left without polygons.
    ASSERT_EQ(s.proyecta(cara, vista, 0), 0);
    ASSERT_EQ(s.num_poligonos(), 2u);   // contour and the real hole
    EXPECT_LT(s.plano_de().b, 0.0);
    EXPECT_EQ(s.color(), 8);
    // Seen from behind (elevation (-y, z) looks from the other side of x... here
    // the face is turned half a turn about z): not visible.
    Vista3D vuelta;
    // The arguments are the sine and the cosine of the turn: 0 and -1 are half a turn, which takes
    // the face's normal from -y to +y.
    vuelta.pon_giro_z(0.0, -1.0);
    SupProy detras;
    EXPECT_EQ(detras.proyecta(cara, vuelta, 0), 1);
    EXPECT_EQ(detras.num_poligonos(), 0u);
}

TEST_F(Volumenes, CaraConCoordenadasNoFinitasNoDaSuperficie)
{
    Volumen v = cubo(0, 0, 0, 1);
    Volumen malo;
    malo.crea_caras(v.num_caras());
    for (uint32_t i = 0; i < v.num_caras(); i++) malo.pon_cara(i, new PoliArray3D(*v.cara(i)));
    malo.pon_cara(2, new PoliArray3D(Poligono3D(Punto3D(1, 0, 0), Punto3D(1, 1, 0), Punto3D(1, 1, NAN),
                                                Punto3D(1, 0, 1))));   // the +x side
    malo.calcula_planos();
    Vista3D vista;
    VolProy vp(malo, vista, 0);
    EXPECT_EQ(vp.num_superficies(), 2u);   // front and top still drawn
    // A coordinate that is not a number must not reach the limits either, as they are shared by
    // the surfaces that remain.
    EXPECT_TRUE(std::isfinite(vp.xmax));
}

TEST_F(Volumenes, CopiasProfundasYLimitesDeUnVolumenVacio)
{
    VolProy vacio;
    vacio.calcula_limites();
    // With no surfaces the limits keep the starting values of a search for extremes, so the least
    // is above the greatest.
    EXPECT_EQ(vacio.xmin, DBL_MAX);
    EXPECT_EQ(vacio.ymax, -DBL_MAX);
    VolProy copia;
    {
        Volumen v = cubo(0, 0, 0, 1);
        Vista3D vista;
        VolProy vp(v, vista, 0);
        copia = vp;
        // Assignment to itself must not free the surfaces before copying them. The block then ends
        // and destroys vp, so the checks after it pass only if the copy owns its data.
        copia = copia;
        Volumen v2 = v;
        v.libera();
        EXPECT_EQ(v2.num_caras(), 6u);
    }
    EXPECT_EQ(copia.num_superficies(), 3u);
    EXPECT_DOUBLE_EQ(copia.xmax, 2.0);
    SupProy s = copia.superficie(0);
    s = s;
    EXPECT_EQ(s.num_poligonos(), 1u);
}

TEST_F(Volumenes, SolapeDeExtensionesEstrictoYBorradoDeSuperficies)
{
    Vista3D vista;
    VolProy a(cubo(0, 0, 0, 1), vista, 1);   // plan: the top, 0..1 by 0..1
    struct { double x, y; bool solapan; } casos[] = {
        {0.5, 0.5, true}, {1.0, 0.0, false}, {0.0, 1.0, false}, {0.999, 0.999, true}, {-1.0, 0.0, false}};
    for (auto &c : casos) {
        // The second cube floats at z 5, which the plan ignores: only the projected extents count.
        // Shifted by 1.0 the squares share an edge and do not overlap; shifted by 0.999 they share
        // a strip 0.001 wide and do.
        VolProy b(cubo(c.x, c.y, 5, 1), vista, 1);
        EXPECT_EQ((bool)a.se_solapan(b), c.solapan) << c.x << "," << c.y;
        EXPECT_EQ((bool)b.se_solapan(a), c.solapan) << c.x << "," << c.y;
    }
    VolProy tres(cubo(0, 0, 0, 1), vista, 0);
    tres.borra_superficie(1);
    EXPECT_EQ(tres.num_superficies(), 2u);
    // Taking one of two surfaces away drops the other too, so the count goes from 2 to 0, and the
    // greatest x is set to 0 instead of the search's starting value.
    tres.borra_superficie(0);   // one left: emptied
    EXPECT_EQ(tres.num_superficies(), 0u);
    EXPECT_EQ(tres.xmax, 0.0);
    ignora_informes(1);
    tres.borra_superficie(0);
    EXPECT_EQ(informes("i < num_sup"), 1);
}

// The recorded filled polygons, as point lists.
std::vector<std::vector<std::pair<double, double>>> rellenos(const DispositivoPrueba &d)
{
    std::vector<std::vector<std::pair<double, double>>> r;
    for (const std::string &l : d.llamadas) {
        if (l.rfind("poligono 1:", 0) != 0) continue;
        std::vector<std::pair<double, double>> p;
        // Skips the 11 characters of the prefix; what follows are x,y pairs separated by blanks.
        std::istringstream in(l.substr(11));
        std::string par;
        while (in >> par) {
            size_t c = par.find(',');
            p.emplace_back(std::stod(par.substr(0, c)), std::stod(par.substr(c + 1)));
        }
        r.push_back(p);
    }
    return r;
}

// Even-odd rule: a pixel is painted when a ray from it crosses the outline
// an odd number of times.
bool pintado(const std::vector<std::pair<double, double>> &p, double x, double y)
{
    bool dentro = false;
    // j trails i by one and starts at the last point, so the closing side is tested too. An empty
    // list never enters the loop.
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        double xi = p[i].first, yi = p[i].second, xj = p[j].first, yj = p[j].second;
        // The first condition lets through only sides with one end above y and the other not,
        // which also rules out a zero divisor for horizontal sides.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) dentro = !dentro;
    }
    return dentro;
}

TEST_F(Volumenes, SombreadoDejaLibreElHueco)
{
    Volumen v;
    v.crea_caras(1);
    v.pon_cara(0, new PoliArray3D(cara_frontal_con_huecos()));
    v.calcula_planos();
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    Vista3D vista;
    v.dibuja(s, SOMBREADO, vista, FALSO, 2);   // elevation (x, z)
    auto r = rellenos(d);
    // Contour and hole have to arrive as a single polygon. From (0.5, 1.5) a ray towards +x meets
    // x = 1, 2 and 4, three crossings, so it is painted; from (1.5, 1.5) it meets only 2 and 4 and
    // stays clear.
    ASSERT_EQ(r.size(), 1u);
    struct { double x, y; bool pintado; } pixeles[] = {
        {0.5, 0.5, true}, {3.5, 3.5, true}, {1.5, 1.5, false}, {1.5, 2.5, true}, {5, 1, false}, {0.5, 1.5, true}};
    for (auto &p : pixeles) EXPECT_EQ(pintado(r[0], p.x, p.y), p.pintado) << p.x << "," << p.y;
    // Clears the recorded calls, so that the count below covers the ESQUEMA drawing alone.
    d.olvida();
    v.dibuja(s, ESQUEMA, vista, FALSO, 2);
    EXPECT_EQ(d.llamadas.size(), 0u);
    vplan_destruye_salida(s);
}

}   // namespace
