// The models of the independent reference (tests/referencia_estatica.py):
// a portal, a two-storey frame in space on rigid floors, two bars in space,
// a shear-wall panel on its storey and a wall pushed across its plane, each
// solved by the static solver and written through the real result files
// (DES, EHP), beside a JSON description of the model (numbers, elements,
// sections, materials, loads, fixed freedoms) from which the reference
// builds its own stiffness.  With
// PRUEBA_REFERENCIA_ESTATICA naming a folder the files go there; without
// it each model is still solved and its files written and checked for size.
//
// Every number of the model carries three freedoms: a floor part its ux,
// uy, rz about the vertical through the origin; a node its w, rx, ry.  The
// description lists, per element, the global freedoms of its variables in
// the element's own order, as the element file holds them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "prueba_galend.h"

namespace {

class Referencia : public Modelo {
public:
    using Modelo::fija;

protected:
    std::ostringstream elems;   // the JSON of the elements, comma-separated
    bool primero = true;

    void abre_elemento(const char *tipo)
    {
        elems << (primero ? "" : ",\n") << "{\"tipo\":\"" << tipo << "\"";
        primero = false;
    }
    static std::string lista(const std::vector<double> &v)
    {
        std::ostringstream s;
        s.precision(17);
        s << "[";
        for (size_t i = 0; i < v.size(); i++) s << (i ? "," : "") << v[i];
        s << "]";
        return s.str();
    }
    static std::vector<double> locel_pilar(uint32_t pOrg, uint32_t nOrg, uint32_t pExt, uint32_t nExt)
    {
        std::vector<double> l;
        for (auto [p, n] : {std::pair{pOrg, nOrg}, std::pair{pExt, nExt}})
            for (int32_t g : {gdl(p, 1), gdl(p, 2), gdl(n, 1), gdl(n, 2), gdl(n, 3), gdl(p, 3)}) l.push_back(g);
        return l;
    }
    // A column b x h (b along X), its points, a head force P in hypothesis hipP.
    void col(double x, double y, double z0, double z1, uint32_t pOrg, uint32_t nOrg, uint32_t pExt, uint32_t nExt,
             double b, double h, uint16_t puntos, double P = 0, uint16_t hipP = 0)
    {
        abre_elemento("pilar");
        elems.precision(17);
        elems << ",\"x\":" << x << ",\"y\":" << y << ",\"z0\":" << z0 << ",\"z1\":" << z1 << ",\"b\":" << b
              << ",\"h\":" << h << ",\"E\":" << E << ",\"nu\":" << NU << ",\"factAxil\":1000,\"emp\":[" << empPilar
              << "," << empPilar << "],\"locel\":" << lista(locel_pilar(pOrg, nOrg, pExt, nExt))
              << ",\"puntos\":" << puntos << ",\"pos\":" << numEsf << ",\"cargas\":[";
        if (P != 0) elems << "{\"hip\":" << hipP << ",\"codigo\":515,\"P\":" << P << "}";
        elems << "]}";
        pilar(x, y, z0, z1, pOrg, nOrg, pExt, nExt, b, h, puntos, P, hipP);
    }
    // A horizontal bar b x h with a uniform q in hypothesis 0.
    void viga(const double o[3], const double e[3], uint32_t nOrg, uint32_t nExt, uint32_t parte, double b, double h,
              double q, double empOrg, double empExt, uint16_t puntos)
    {
        abre_elemento("barra");
        elems.precision(17);
        std::vector<double> l;
        for (uint32_t n : {nOrg, nExt, parte})
            for (int k = 1; k <= 3; k++) l.push_back(gdl(n, k));
        elems << ",\"o\":" << lista({o[0], o[1], o[2]}) << ",\"e\":" << lista({e[0], e[1], e[2]}) << ",\"b\":" << b
              << ",\"h\":" << h << ",\"E\":" << E << ",\"nu\":" << NU << ",\"emp\":[" << empOrg << "," << empExt
              << "],\"balasto\":" << balastoBarra << ",\"locel\":" << lista(l) << ",\"puntos\":" << puntos
              << ",\"pos\":" << numEsf << ",\"cargas\":[";
        if (q != 0) elems << "{\"hip\":0,\"codigo\":257,\"q\":" << q << "}";
        elems << "]}";
        barra(o, e, nOrg, nExt, parte, b, h, q, empOrg, empExt, puntos);
    }
    // A 3D bar b x b from o to e, its ends' freedoms laid as a column's, a
    // force F at its extremity node in hypothesis 0.
    void barra_3d(const double o[3], const double e[3], uint32_t pOrg, uint32_t nOrg, uint32_t pExt, uint32_t nExt,
                  double b, const double F[3], uint16_t puntos)
    {
        abre_elemento("barra3d");
        elems.precision(17);
        // the third point as the fixture puts it: local y towards +Y, or +X for a bar along Y
        const bool alongY = std::fabs(e[1] - o[1]) > std::fabs(e[0] - o[0]);
        const double tercero[3] = {o[0] + (alongY ? 1 : 0), o[1] + (alongY ? 0 : 1), o[2]};
        elems << ",\"o\":" << lista({o[0], o[1], o[2]}) << ",\"e\":" << lista({e[0], e[1], e[2]})
              << ",\"tercero\":" << lista({tercero[0], tercero[1], tercero[2]}) << ",\"b\":" << b
              << ",\"E\":" << E << ",\"nu\":" << NU << ",\"locel\":" << lista(locel_pilar(pOrg, nOrg, pExt, nExt))
              << ",\"puntos\":" << puntos << ",\"pos\":" << numEsf << ",\"cargas\":[";
        if (F[0] != 0 || F[1] != 0 || F[2] != 0)
            elems << "{\"hip\":0,\"codigo\":1292,\"F\":" << lista({F[0], F[1], F[2]}) << "}";
        elems << "]}";
        barra3d(o, e, pOrg, nOrg, pExt, nExt, b, F, puntos);
    }

public:
    void tri(const double P[6][3], const uint32_t p[6], const uint32_t n[6], double t, uint16_t puntos)
    {
        abre_elemento("triangulo");
        elems.precision(17);
        std::vector<double> X, l;
        for (int k = 0; k < 6; k++) {
            X.insert(X.end(), {P[k][0], P[k][1], P[k][2]});
            for (int32_t g : {gdl(p[k], 1), gdl(p[k], 2), gdl(n[k], 1), gdl(n[k], 2), gdl(n[k], 3), gdl(p[k], 3)})
                l.push_back(g);
        }
        elems << ",\"nudos\":" << lista(X) << ",\"t\":" << t << ",\"E\":" << E << ",\"nu\":" << NU
              << ",\"locel\":" << lista(l) << ",\"puntos\":" << puntos << ",\"pos\":" << numEsf << ",\"cargas\":[]}";
        triangulo(P, p, n, t, 0, 0, 0, 0, puntos);
    }
protected:
    // A force along X (eje 0) or Y (eje 1) on a floor part at (0, 0, z),
    // its line of action offset d, in hypothesis hip.
    void fuerza(uint32_t parte, double z, int eje, double F, double d, uint16_t hip)
    {
        const uint16_t codigo = eje == 0 ? 0x0401 : 0x0402;
        abre_elemento("parte");
        elems.precision(17);
        elems << ",\"locel\":" << lista({(double)gdl(parte, 1), (double)gdl(parte, 2), (double)gdl(parte, 3)})
              << ",\"cargas\":[{\"hip\":" << hip << ",\"codigo\":" << codigo << ",\"F\":" << F << ",\"d\":" << d
              << "}]}";
        frparte_t r{0, 0, z};
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)parte);
        fr_carga_t c{};
        c.hip = hip, c.coefPerm = 1, c.codigo = codigo, c.num_valores = 2;
        c.valores[0] = F, c.valores[1] = d;
        datos_elem_t de{};
        fr_inicia_datos_elem(&de);
        de.tipo = FR_CODIGO_TIPO(FR_PARTE);
        de.registro = &r;
        de.num_cargas = 1;
        de.datosCargas = &c;
        graba(v, &de);
    }
    // Solves the model, writes DES and EHP through the solver's writer and,
    // with the folder given, them and the description there.
    void resuelve_y_escribe(const char *nombre)
    {
        cierra();
        gal_solucion_t s{};
        std::string error;
        ASSERT_TRUE(calcula(&s, &error)) << nombre << ": " << error;
        ASSERT_TRUE(gal_graba_resultados(&s, "\\usr\\VELK\\FRONT\\REF.DES", "\\usr\\VELK\\FRONT\\REF.EHP", NULL, &error))
            << nombre << ": " << error;
        const std::string des = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/REF.DES"));
        const std::string ehp = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/REF.EHP"));
        EXPECT_EQ(des.size(), 8u * numVar * F) << nombre;
        EXPECT_EQ(ehp.size(), 8u * numEsf * F) << nombre;
        const uint32_t numVarSol = s.front.NumVar;
        gal_libera(&s);
        EXPECT_EQ(numVarSol, numVar);
        const char *carpeta = getenv("PRUEBA_REFERENCIA_ESTATICA");
        if (carpeta == NULL) return;
        std::ostringstream js;
        js.precision(17);
        js << "{\"nombre\":\"" << nombre << "\",\"F\":" << F << ",\"numVar\":" << numVar << ",\"numEsf\":" << numEsf
           << ",\n\"fijos\":[";
        for (size_t i = 0; i < fijos.size(); i++) js << (i ? "," : "") << fijos[i];
        js << "],\"coacc\":[";
        for (size_t i = 0; i < coacc.size(); i++) js << (i ? "," : "") << coacc[i];
        js << "],\n\"elementos\":[\n" << elems.str() << "]}\n";
        const std::string base = std::string(carpeta) + "/" + nombre;
        UnidadPrueba::escribe(base + ".json", js.str());
        UnidadPrueba::escribe(base + ".des", des);
        UnidadPrueba::escribe(base + ".ehp", ehp);
    }
};

// The portal of columns 3 m at x = 0 and x = 5 under a semi-rigid beam:
// a sway force with 3 t/m on the beam, a head load on one column, and under
// the other a settlement
// of 2 mm in both hypotheses (an imposed value on the right-hand side).
TEST_F(Referencia, Portico)
{
    F = 2;
    const double h = 3, L = 5;
    col(0, 0, 0, h, 1, 2, 4, 5, 0.3, 0.4, 3);
    col(L, 0, 0, h, 1, 3, 4, 6, 0.3, 0.4, 3, -20, 1);
    const double o[3] = {0, 0, h}, e[3] = {L, 0, h};
    viga(o, e, 5, 6, 4, 0.3, 0.5, -3, 0.7, 0.4, 5);
    fuerza(4, h, 0, 2, 0, 0);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    fija(3, {1}, -0.002);
    fija(3, {2, 3});
    resuelve_y_escribe("portico");
}

// Two storeys of four columns on rigid floors (the upper ones on semi-rigid
// ends), beams along X and Y at each floor, forces off the centre (the
// floors turn) and beams under load.
TEST_F(Referencia, PorticoEspacialDosPlantas)
{
    F = 2;
    const double Lx = 6, Ly = 4, h1 = 3.5, h2 = 3;
    const double X[4] = {0, Lx, Lx, 0}, Y[4] = {0, 0, Ly, Ly};
    // 1 the base part, 2..5 the feet, 6 the first floor, 7..10 its nodes,
    // 11 the second floor, 12..15 its nodes
    for (uint32_t i = 0; i < 4; i++) {
        empPilar = 1;
        col(X[i], Y[i], 0, h1, 1, 2 + i, 6, 7 + i, 0.3, 0.45, 3);
        empPilar = 0.75;   // the upper storey's columns on semi-rigid ends
        col(X[i], Y[i], h1, h1 + h2, 6, 7 + i, 11, 12 + i, 0.3, 0.3, 3, i == 0 ? -15 : 0, 1);
    }
    empPilar = 1;
    for (uint32_t piso = 0; piso < 2; piso++) {
        const double z = piso == 0 ? h1 : h1 + h2;
        const uint32_t parte = piso == 0 ? 6 : 11, n0 = piso == 0 ? 7 : 12;
        for (uint32_t i = 0; i < 4; i++) {
            const uint32_t j = (i + 1) % 4;
            const double o[3] = {X[i], Y[i], z}, e[3] = {X[j], Y[j], z};
            const double q = i == 0 ? -2.5 : i == 1 ? -1.5 : 0;
            viga(o, e, n0 + i, n0 + j, parte, 0.3, i % 2 ? 0.4 : 0.5, q, 1, 1, 5);
        }
    }
    fuerza(6, h1, 1, 3, -0.8, 0);
    fuerza(11, h1 + h2, 0, 5, 1.5, 0);
    fuerza(11, h1 + h2, 1, -2, 2.0, 1);
    fija(1, {1, 2, 3});
    for (uint32_t i = 0; i < 4; i++) fija(2 + i, {1, 2, 3});
    resuelve_y_escribe("portico_espacial");
}

// Foundation beams on elastic soil, free at their ends: two in a line along
// X and one along an oblique line from their shared node, whose bending
// twists the others; loads on two of them; a stiffer soil under the oblique one.
TEST_F(Referencia, VigasDeCimentacion)
{
    balastoBarra = 2000;
    const double A[3] = {0, 0, 0}, B[3] = {4, 0, 0}, C[3] = {9, 0, 0}, D[3] = {4 + 0.6 * 5, 0.8 * 5, 0};
    viga(A, B, 2, 3, 1, 0.5, 0.6, -4, 1, 1, 5);
    viga(B, C, 3, 4, 1, 0.5, 0.6, 0, 1, 1, 5);
    balastoBarra = 6000;
    viga(B, D, 3, 5, 1, 0.4, 0.7, -7, 1, 1, 5);
    balastoBarra = 0;
    fija(1, {1, 2, 3});   // the floor part: the bars give it no stiffness
    resuelve_y_escribe("vigas_cimentacion");
}

// Two 3D bars in a bent, both far ends fixed, a force in space where they
// meet: indeterminate, every component of the bars' values at work.
TEST_F(Referencia, BarrasEnElEspacio)
{
    const double A[3] = {0, 0, 3}, B[3] = {3, 2, 5}, C[3] = {5, -1, 4};
    const double Fb[3] = {1.5, -2, -3}, cero[3] = {0, 0, 0};
    barra_3d(A, B, 1, 2, 3, 4, 0.3, Fb, 5);
    barra_3d(B, C, 3, 4, 5, 6, 0.25, cero, 5);
    for (uint32_t g : {1, 2, 5, 6}) fija(g, {1, 2, 3});
    resuelve_y_escribe("barras_3d");
}

// A wall Lw long and H high in the plane y = 0, meshed in nx x nz cells of
// two six-node triangles, its bottom row fixed, its top row on the floor
// part it returns; the rotation about the wall's normal held elsewhere.
uint32_t muro(Referencia &m, double Lw, double H, double t, int nx, int nz)
{
    const int gx = 2 * nx + 1, gz = 2 * nz + 1;
    auto k = [&](int i, int j) { return (uint32_t)(j * gx + i); };
    const uint32_t arriba = 2 * (uint32_t)(gx * gz) + 2;
    auto parte = [&](int i, int j) { return j == gz - 1 ? arriba : 2 * k(i, j) + 2; };
    auto nudo = [&](int i, int j) { return 2 * k(i, j) + 3; };
    for (int cz = 0; cz < nz; cz++)
        for (int cx = 0; cx < nx; cx++) {
            static const int A[6][2] = {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {2, 1}, {1, 1}};
            static const int B[6][2] = {{0, 0}, {2, 2}, {0, 2}, {1, 1}, {1, 2}, {0, 1}};
            for (const auto *T : {A, B}) {
                double Pt[6][3];
                uint32_t pp[6], nn[6];
                for (int q = 0; q < 6; q++) {
                    const int i = 2 * cx + T[q][0], j = 2 * cz + T[q][1];
                    Pt[q][0] = i * Lw / (2 * nx), Pt[q][1] = 0, Pt[q][2] = j * H / (2 * nz);
                    pp[q] = parte(i, j), nn[q] = nudo(i, j);
                }
                m.tri(Pt, pp, nn, t, 3);
            }
        }
    for (int j = 0; j < gz; j++)
        for (int i = 0; i < gx; i++) {
            if (j == 0) {
                m.fija(parte(i, j), {1, 2, 3});
                m.fija(nudo(i, j), {1, 2, 3});
            } else {
                m.fija(nudo(i, j), {3});   // the rotation about the wall's normal: no stiffness in it
            }
        }
    return arriba;
}

// A shear wall 2 m long and 3 m high, 2 x 2 cells, its top on the storey's
// floor, beside two columns at y = 4 that hold the floor across the wall.
TEST_F(Referencia, PantallaEnSuPlanta)
{
    F = 2;
    const double Lw = 2, H = 3;
    const uint32_t arriba = muro(*this, Lw, H, 0.25, 2, 2), base = arriba + 1;
    col(0, 4, 0, H, base, base + 1, arriba, base + 3, 0.3, 0.3, 3);
    col(Lw, 4, 0, H, base, base + 2, arriba, base + 4, 0.3, 0.3, 3, -30, 1);
    fuerza(arriba, H, 0, 10, 0.5, 0);
    fuerza(arriba, H, 1, 4, 1.0, 1);
    for (uint32_t g : {base, base + 1, base + 2}) fija(g, {1, 2, 3});
    resuelve_y_escribe("pantalla");
}

// The same wall alone, pushed across its plane through its centre: every
// horizontal cut carries the force, 2 t/m of transverse shear on average.
TEST_F(Referencia, MuroFueraDeSuPlano)
{
    const double Lw = 2, H = 3, P = 4;
    const uint32_t arriba = muro(*this, Lw, H, 0.2, 2, 2);
    fuerza(arriba, H, 1, P, Lw / 2, 0);
    resuelve_y_escribe("muro_fuera_de_plano");
}

}   // namespace
