// Sub-structures: a shear wall written as the uses of one storey panel
// against the same wall's triangles written out in the main structure.
#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <new>

#include "prueba_galend.h"

#include "galsst.h"

namespace {

// A cantilever wall of `plantas` storeys, Lw long (along X, in the plane y
// = 0), each storey h high and cut in nx x nz cells, the top floor pushed by
// P along X (hypothesis 0) and the wall's own weight in hypothesis 1.
//
// A storey's own numbers (as a panel's): 1 its bottom floor part, 2 its top
// floor part, 3 .. gx + 2 its bottom row's nodes, gx + 3 .. 2gx + 2 its top
// row's nodes (the externals), then per inner row and point its node and
// its own part.  The building: part s + 1 under storey s (part 1 the
// base), the nodes of floor level f at 3 + gx f + i + 1, then the inner
// numbers of every storey.
class Muro : public Modelo {
protected:
    int plantas = 1, nx = 4, nz = 8;
    // the uses' records from the top storey down, and the panel's bottom and
    // top rows totalled to global values 1 and 2 however many storeys
    bool usosAlReves = false, totalesEnCadaUso = false;
    double Lw = 2, h = 4, t = 0.2, P = 10, peso = 2.5;
    int gx() const { return 2 * nx + 1; }
    int gz() const { return 2 * nz + 1; }
    uint32_t externos() const { return 2u * (uint32_t)gx() + 2u; }
    uint32_t propios() const { return externos() + 2u * (uint32_t)(gx() * (gz() - 2)); }
    // own number of grid point (i, j): its part and its node
    void propio(int i, int j, uint32_t *parte, uint32_t *nudo) const
    {
        if (j == 0 || j == gz() - 1) {
            *parte = j == 0 ? 1 : 2;
            *nudo = (uint32_t)((j == 0 ? 3 : gx() + 3) + i);
        } else {
            *nudo = externos() + 1u + 2u * (uint32_t)((j - 1) * gx() + i);
            *parte = *nudo + 1;
        }
    }
    // the building's number of own number n of storey s
    uint32_t edificio(int s, uint32_t n) const
    {
        const uint32_t G = (uint32_t)gx();
        if (n == 1 || n == 2) return (uint32_t)s + n;
        if (n <= G + 2) return 3 + G * (uint32_t)s + (n - 3) + 1;
        if (n <= 2 * G + 2) return 3 + G * (uint32_t)(s + 1) + (n - G - 3) + 1;
        return 3 + G * (uint32_t)(plantas + 1) + (uint32_t)s * (propios() - externos()) + (n - externos());
    }
    uint32_t parteSuperior() const { return (uint32_t)plantas + 1; }
    // the triangles of one storey at z0, numbered by `numero`, the bottom
    // row of cells totalled to global value totalInf, the top row to totalSup
    template <class N> void panel(double z0, N numero, uint32_t totalInf, uint32_t totalSup)
    {
        static const int A[6][2] = {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {2, 1}, {1, 1}};
        static const int B[6][2] = {{0, 0}, {2, 2}, {0, 2}, {1, 1}, {1, 2}, {0, 1}};
        for (int cz = 0; cz < nz; cz++)
            for (int cx = 0; cx < nx; cx++)
                for (const auto *T : {A, B}) {
                    double Pt[6][3];
                    uint32_t pp[6], nn[6];
                    for (int q = 0; q < 6; q++) {
                        const int i = 2 * cx + T[q][0], j = 2 * cz + T[q][1];
                        Pt[q][0] = i * Lw / (2 * nx), Pt[q][1] = 0, Pt[q][2] = z0 + j * h / (2 * nz);
                        uint32_t a, b;
                        propio(i, j, &a, &b);
                        pp[q] = numero(a), nn[q] = numero(b);
                    }
                    const uint32_t total = cz == 0 ? totalInf : cz == nz - 1 ? totalSup : 0;
                    triangulo(Pt, pp, nn, t, total, total == totalInf ? z0 : z0 + h, Lw / 2, 0, 3, 1);
                }
    }
    // the base fixed, the rotations about the wall's normal fixed (no
    // stiffness in them): on the building's numbers, those of the inner
    // rows by `interior` (a sub-structure's own fixed DOFs, or the building's)
    template <class F> void apoyos(F interior)
    {
        const uint32_t G = (uint32_t)gx();
        fija(1, {1, 2, 3});
        for (uint32_t i = 0; i < G; i++) fija(3 + i + 1, {1, 2, 3});
        for (int f = 1; f <= plantas; f++)
            for (uint32_t i = 0; i < G; i++) fija(3 + G * (uint32_t)f + i + 1, {3});
        for (int s = 0; s < plantas; s++)
            for (int j = 1; j < gz() - 1; j++)
                for (int i = 0; i < gx(); i++) {
                    uint32_t a, b;
                    propio(i, j, &a, &b);
                    interior(s, b);
                }
    }
    // every storey's triangles in the main structure
    void escribe_general()
    {
        F = 2;
        PE = peso;
        for (int s = 0; s < plantas; s++)
            panel(s * h, [&](uint32_t n) { return edificio(s, n); }, plantas == 1 ? 1 : 0, plantas == 1 ? 2 : 0);
        PE = 0;
        fuerza_parte(parteSuperior(), h * plantas, P, 0);
        apoyos([&](int s, uint32_t nudo) { fija(edificio(s, nudo), {3}); });
        cierra();
    }
    // one storey as a sub-structure, used by every storey (the use of
    // storey s moved up s h), its weight written with the use's
    // coefficient `coefPeso` on half the specific weight
    void escribe_subestructura(double coefPeso)
    {
        F = 2;
        // its elements into ELEMENTO.SST, on its own numbers
        FILE *general = dat;
        const uint32_t vars = numVar, esf = numEsf;
        const std::vector<elemento_pos_t> posGeneral = pos;
        numVar = 0, numEsf = 0;
        dat = lc_fopen(ELEM_FICH_SST, "wb", "subestructura_test", __LINE__);
        PE = peso / coefPeso;
        const bool totales = plantas == 1 || totalesEnCadaUso;
        panel(0, [](uint32_t n) { return n; }, totales ? 1 : 0, totales ? 2 : 0);
        PE = 0;
        lc_fclose(dat);
        dat = general;
        const uint32_t numElemSST = (uint32_t)pos.size() - (uint32_t)posGeneral.size();
        const uint32_t numEsfSST = numEsf;
        ASSERT_EQ(numVar, 3u * propios());
        numVar = vars, numEsf = esf, pos = posGeneral;
        // one use record a storey
        for (int q = 0; q < plantas; q++) {
            const int s = usosAlReves ? plantas - 1 - q : q;
            vars_locel_t *v = locel_crea();
            for (uint32_t n = 1; n <= externos(); n++) fr_vars_anyade_nudo(v, (int32_t)edificio(s, n));
            datos_elem_t d{};
            fr_inicia_datos_elem(&d);
            d.tipo = FR_USO_SST;
            d.usoSST.sst = 1;
            d.usoSST.NumVarTotal = 3u * propios();
            d.usoSST.uso = (uint16_t)s;
            d.usoSST.tipo = SST_PANTALLA;
            d.usoSST.coef[0] = 1;
            d.usoSST.coef[1] = coefPeso;
            d.usoSST.desplazado = s > 0;
            d.usoSST.z = s * h;
            graba(v, &d);
        }
        maxNevab = (uint16_t)(3 * externos());
        fuerza_parte(parteSuperior(), h * plantas, P, 0);
        // the inner rows' rotations: fixed in the sub-structure
        std::string nodfijos, coaccSST;
        uint16_t numFijosSST = 0;
        apoyos([&](int s, uint32_t nudo) {
            if (s > 0) return;
            const uint32_t g = 3 * (nudo - 1) + 3;
            for (int i = 0; i < 4; i++) nodfijos.push_back((char)((g >> (8 * i)) & 0xFF));
            coaccSST.append(16, '\0');
            numFijosSST++;
        });
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/NODFIJOS.SST"), nodfijos);
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/COACC.SST"), coaccSST);
        front_t r{};
        fr_inic_param_sst(&r, 109, 1);
        r.NumVar = 3u * propios();
        r.NumElem = numElemSST;
        r.NumHip = F;
        r.NumGdlFijos = numFijosSST;
        r.MaxNevab = 36;
        r.NumVarExternas = (uint16_t)(3u * externos());
        r.numUsos = (uint16_t)plantas;
        r.NumEsfuerzos = numEsfSST;
        r.MaxEsfuerzos = 24;
        fr_abre_param_sst(FALSO);
        fr_graba_param_sst(0, &r);
        fr_cierra_param_sst();
        numSubEstructuras = 1;
        cierra(3u * (3u + (uint32_t)gx() * (uint32_t)(plantas + 1)));
    }
    // a fresh fixture's files for the other model
    void de_nuevo()
    {
        if (dat != nullptr) lc_fclose(dat);
        numVar = 0, numEsf = 0, pos.clear(), fijos.clear(), coacc.clear(), maxNevab = 12, numSubEstructuras = 0;
        dat = lc_fopen(ELEM_FICH_DAT, "wb", "subestructura_test", __LINE__);
    }
    static std::vector<double> dobles(const std::string &b)
    {
        std::vector<double> v(b.size() / 8);
        memcpy(v.data(), b.data(), v.size() * 8);
        return v;
    }
};

double maximo(const std::vector<double> &v)
{
    double m = 0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m;
}

// ---- one storey, one use: the same top sway, the same base forces and the
// same triangle forces as the wall written out; the sway against bending
// plus shear
TEST_F(Muro, UnUsoIgualAlMuroEscritoEnLaEstructura)
{
    numEsfGlobales = 12;
    escribe_general();
    gal_solucion_t g{};
    std::string error;
    ASSERT_TRUE(calcula(&g, &error)) << error;
    ASSERT_TRUE(gal_graba_resultados(&g, "\\usr\\VELK\\FRONT\\GEN.DES", "\\usr\\VELK\\FRONT\\GEN.EHP",
                                     "\\usr\\VELK\\FRONT\\GEN.EPG", &error))
        << error;
    de_nuevo();
    escribe_subestructura(2.0);
    gal_solucion_t s{};
    ASSERT_TRUE(calcula(&s, &error)) << error;
    ASSERT_TRUE(gal_graba_resultados_sst(&s, "\\usr\\VELK\\FRONT\\SST.DES", "\\usr\\VELK\\FRONT\\SST.EHP",
                                         "\\usr\\VELK\\FRONT\\SST.EPG", "\\usr\\VELK\\FRONT\\SST.DSS", &error))
        << error;
    const uint32_t ux = 3 * (parteSuperior() - 1) + 1;
    const double I = t * Lw * Lw * Lw / 12, A = t * Lw, G = E / (2 * (1 + NU)), H = h;
    const double delta = P * H * H * H / (3 * E * I) + P * H / ((5.0 / 6.0) * G * A);
    EXPECT_NEAR(gal_desplazamiento(&s, 0, ux), delta, 0.02 * delta);
    const double ug = gal_desplazamiento(&g, 0, ux);
    EXPECT_NEAR(gal_desplazamiento(&s, 0, ux), ug, 1e-9 * std::fabs(ug));
    for (uint16_t hip = 0; hip < 2; hip++)
        for (uint32_t r = 0; r < 2; r++) {
            double a[6], b[6];
            gal_esfuerzo_global(&g, hip, r, a);
            gal_esfuerzo_global(&s, hip, r, b);
            for (int k = 0; k < 6; k++) EXPECT_NEAR(b[k], a[k], 1e-9 * (std::fabs(a[k]) + 1.0)) << hip << r << k;
        }
    // the base carries the top force, its moment and the wall's weight
    double v[6];
    gal_esfuerzo_global(&s, 0, 0, v);
    EXPECT_NEAR(v[2], -P, 1e-8);
    EXPECT_NEAR(v[4], P * H, 1e-7);
    gal_esfuerzo_global(&s, 1, 0, v);
    EXPECT_NEAR(v[0], peso * t * Lw * H, 1e-8);
    // the files: EHP (the triangles' values after the main ones, none
    // here) and EPG equal; DES equal on the building's DOFs
    for (const char *ext : {"EHP", "EPG", "DES"}) {
        const std::vector<double> a = dobles(UnidadPrueba::lee(unidad.en(std::string("usr/VELK/FRONT/GEN.") + ext)));
        const std::vector<double> b = dobles(UnidadPrueba::lee(unidad.en(std::string("usr/VELK/FRONT/SST.") + ext)));
        SCOPED_TRACE(ext);
        if (std::string(ext) == "DES") {
            ASSERT_EQ(b.size(), 2u * s.front.NumVar);
            for (uint16_t hip = 0; hip < 2; hip++)
                for (uint32_t k = 0; k < s.front.NumVar; k++)
                    EXPECT_NEAR(b[hip * s.front.NumVar + k], a[hip * g.front.NumVar + k], 1e-9 * maximo(a));
            continue;
        }
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        for (size_t k = 0; k < a.size(); k++) EXPECT_NEAR(b[k], a[k], 1e-9 * maximo(a)) << k;
    }
    // DSS read back: every own DOF of the use equals the wall's in DES
    FILE *f = fopen(unidad.en("usr/VELK/FRONT/SST.DSS").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    const double escala = maximo(g.u);
    for (uint16_t hip = 0; hip < 2; hip++)
        for (uint32_t n = 1; n <= propios(); n++)
            for (int k = 1; k <= 3; k++) {
                BOOL leido = FALSO;
                const int32_t gdl = (int32_t)(3 * (n - 1) + (uint32_t)k);
                const double d = fr_lee_desplazamiento(hip, 2, 3 * propios(), gdl, f, 0, 0, 1, &leido);
                ASSERT_TRUE(leido);
                EXPECT_NEAR(d, gal_desplazamiento(&g, hip, 3 * (edificio(0, n) - 1) + (uint32_t)k), 1e-9 * escala)
                    << n << ":" << k;
            }
    fclose(f);
    // the condensed matrices in the form the element reader takes: header,
    // descriptions, packed stiffness, loads before the use's coefficient
    std::vector<uint64_t> posiciones;
    ASSERT_TRUE(gal_graba_matrices_sst(&s, "\\usr\\VELK\\FRONT\\MATRICES.SST", &posiciones, &error)) << error;
    const std::string mf = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/MATRICES.SST"));
    const gal_subestructura_t &b = s.subestructuras[0];
    const size_t ne = b.numExt, np = ne * (ne + 1) / 2;
    ASSERT_EQ(posiciones, std::vector<uint64_t>{0});
    ASSERT_EQ(mf.size(), 8 + 36 * ne + 8 * (np + 2 * ne));
    EXPECT_EQ(mf.substr(0, 3), "SST");
    EXPECT_EQ(mf.substr(5, 3), "SST");
    EXPECT_EQ(mf[3], 1);
    EXPECT_EQ(mf[4], 0);
    // the top part's ux: a translation along X at the top floor's level
    int32_t tipo;
    double z;
    memcpy(&tipo, mf.data() + 8 + 36 * 3, 4);
    memcpy(&z, mf.data() + 8 + 36 * 3 + 28, 8);
    EXPECT_EQ(tipo, 1);
    EXPECT_DOUBLE_EQ(z, h);
    const std::vector<double> m = dobles(mf.substr(8 + 36 * ne));
    for (size_t k = 0; k < np; k++) ASSERT_EQ(m[k], b.Kc[k]) << k;
    // the weight's row as condensed, before the use's coefficient 2: on the
    // floor rows' vertical freedoms (each node's first) the sub-structure's
    // whole weight, written at half the specific weight
    double suma = 0;
    for (size_t k = 6; k < ne; k += 3) suma += m[np + ne + k];
    EXPECT_NEAR(suma, -peso / 2 * t * Lw * h, 1e-9);
    gal_libera(&g);
    gal_libera(&s);
}

// ---- two storeys, two uses of one panel: the same displacements, inner
// ones through DSS, as the two storeys written out; the base reaction is
// the top force
TEST_F(Muro, DosUsosDeUnPanelIgualesALasDosPlantasEscritas)
{
    plantas = 2, nz = 4, h = 2;
    escribe_general();
    gal_solucion_t g{};
    std::string error;
    ASSERT_TRUE(calcula(&g, &error)) << error;
    de_nuevo();
    escribe_subestructura(1.0);
    gal_solucion_t s{};
    ASSERT_TRUE(calcula(&s, &error)) << error;
    ASSERT_EQ(s.usos.size(), 2u);
    ASSERT_TRUE(gal_graba_resultados_sst(&s, NULL, NULL, NULL, "\\usr\\VELK\\FRONT\\DOS.DSS", &error)) << error;
    const double escala = maximo(g.u);
    for (uint16_t hip = 0; hip < 2; hip++)
        for (uint32_t k = 1; k <= s.front.NumVar; k++)
            EXPECT_NEAR(gal_desplazamiento(&s, hip, k), gal_desplazamiento(&g, hip, k), 1e-9 * escala) << k;
    FILE *f = fopen(unidad.en("usr/VELK/FRONT/DOS.DSS").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    for (uint16_t uso = 0; uso < 2; uso++)
        for (uint16_t hip = 0; hip < 2; hip++)
            for (uint32_t n = 1; n <= propios(); n++) {
                BOOL leido = FALSO;
                const int32_t gdl = (int32_t)(3 * (n - 1) + 1);
                const double d = fr_lee_desplazamiento(hip, 2, 3 * propios(), gdl, f, 0, uso, 2, &leido);
                ASSERT_TRUE(leido);
                EXPECT_NEAR(d, gal_desplazamiento(&g, hip, 3 * (edificio(uso, n) - 1) + 1), 1e-9 * escala)
                    << uso << ":" << n;
            }
    fclose(f);
    // the base: the top force along X, the two storeys' weight down
    double Rx = 0, Rz = 0;
    for (uint32_t n : {1u}) Rx += gal_reaccion(&s, 0, 3 * (n - 1) + 1);
    for (uint32_t i = 0; i < (uint32_t)gx(); i++) Rz += gal_reaccion(&s, 1, 3 * (3 + i) + 1);
    EXPECT_NEAR(Rx, -P, 1e-8);
    EXPECT_NEAR(Rz, peso * t * Lw * 2 * h, 1e-8);
    gal_libera(&g);
    gal_libera(&s);
}

}   // namespace

namespace {

void pon_u16(std::string *b, size_t p, uint16_t v) { (*b)[p] = (char)(v & 0xFF), (*b)[p + 1] = (char)(v >> 8); }
void pon_u32(std::string *b, size_t p, uint32_t v)
{
    pon_u16(b, p, (uint16_t)(v & 0xFFFF));
    pon_u16(b, p + 2, (uint16_t)(v >> 16));
}

}   // namespace

// ---- a damaged or unsupported sub-structure is refused with its place
// named, before anything is solved
TEST_F(Muro, LasNegativasNombranLaSubestructura)
{
    nz = 2;
    escribe_subestructura(1.0);
    const std::filesystem::path param = unidad.en("usr/VELK/FRONT/PARAMETR.SST"),
                                fijosS = unidad.en("usr/VELK/FRONT/NODFIJOS.SST"),
                                coaccS = unidad.en("usr/VELK/FRONT/COACC.SST");
    const std::string p0 = UnidadPrueba::lee(param), f0 = UnidadPrueba::lee(fijosS), c0 = UnidadPrueba::lee(coaccS);
    struct caso_t {
        const char *que;
        std::function<void(std::string *p, std::string *f, std::string *c)> estropea;
        const char *texto;
    };
    const caso_t casos[] = {
        {"sus giros interiores sin fijar",
         [](std::string *p, std::string *f, std::string *) { pon_u16(p, 12, 0), f->clear(); },
         "Mecanismo: subestructura 1, grado interior"},
        {"un valor impuesto", [](std::string *, std::string *, std::string *c) { (*c)[7] = 0x3F; },
         "con valor impuesto: no disponible"},
        {"mas grados de los que tocan sus elementos",
         [](std::string *p, std::string *, std::string *) { pon_u32(p, 2, 0x7FFFFFFF); }, "grados para"},
        {"sin usos", [](std::string *p, std::string *, std::string *) { pon_u16(p, 18, 0); }, "0 usos"},
        {"el registro cortado", [](std::string *p, std::string *, std::string *) { p->resize(20); },
         "PARAMETR.SST tiene 20 bytes"},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        std::string p = p0, f = f0, k = c0;
        c.estropea(&p, &f, &k);
        UnidadPrueba::escribe(param, p);
        UnidadPrueba::escribe(fijosS, f);
        UnidadPrueba::escribe(coaccS, k);
        gal_solucion_t s{};
        std::string error;
        EXPECT_FALSE(calcula(&s, &error));
        EXPECT_NE(error.find(c.texto), std::string::npos) << error;
        gal_libera(&s);
    }
}

// ---- the sub-structures read beside the building's elements: a fault of
// either file reported as when they are read one after the other (the
// building's first), on one thread and on four
TEST_F(Muro, UnFalloDeLaLecturaEsElDeLaLecturaEnOrden)
{
    plantas = 3;
    escribe_subestructura(1.0);
    const std::filesystem::path dat = unidad.en("usr/VELK/FRONT/ELEMENTO.DAT"), sst = unidad.en("usr/VELK/FRONT/ELEMENTO.SST");
    const std::string d0 = UnidadPrueba::lee(dat), s0 = UnidadPrueba::lee(sst);
    const struct {
        const char *que;
        bool cortaDat, cortaSst;
        const char *texto;
    } casos[] = {
        {"ELEMENTO.SST cortado", false, true, "ELEMENTO.SST (subestructura 1) termina antes del elemento"},
        {"los dos cortados", true, true, "ELEMENTO.DAT termina antes del elemento"},
        {"ELEMENTO.DAT cortado", true, false, "ELEMENTO.DAT termina antes del elemento"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        // cut between two records: the readers' own count says it is short
        UnidadPrueba::escribe(dat, c.cortaDat ? d0.substr(0, (size_t)pos[pos.size() / 2].posicion) : d0);
        UnidadPrueba::escribe(sst, c.cortaSst ? s0.substr(0, s0.size() / 2) : s0);
        std::string errores[2];
        for (int i = 0; i < 2; i++) {
            gal_solucion_t s{};
            EXPECT_FALSE(calcula(&s, &errores[i], 0, 0, i == 0 ? 1 : 4));
            gal_libera(&s);
        }
        EXPECT_NE(errores[0].find(c.texto), std::string::npos) << errores[0];
        EXPECT_EQ(errores[1], errores[0]);
    }
    // and sound again, the same displacements on one thread and on four
    UnidadPrueba::escribe(dat, d0);
    UnidadPrueba::escribe(sst, s0);
    gal_solucion_t a{}, b{};
    std::string error;
    ASSERT_TRUE(calcula(&a, &error, 0, 0, 1)) << error;
    ASSERT_TRUE(calcula(&b, &error, 0, 0, 4)) << error;
    ASSERT_EQ(a.u.size(), b.u.size());
    const double m = maximo(a.u);
    EXPECT_GT(m, 0);
    for (size_t g = 0; g < a.u.size(); g++) ASSERT_NEAR(b.u[g], a.u[g], 1e-10 * m) << "grado " << g;
    gal_libera(&a);
    gal_libera(&b);
}

// In strict mode a record of ELEMENTO.SST cut inside ends the step with
// code 4 once the building's elements are read, not from the thread that
// reads the sub-structures while the building's are being read.
TEST_F(Muro, UnaComprobacionFallidaDeLaSubestructuraTerminaElPaso)
{
    plantas = 2;
    escribe_subestructura(1.0);
    const std::filesystem::path sst = unidad.en("usr/VELK/FRONT/ELEMENTO.SST");
    const std::string s0 = UnidadPrueba::lee(sst);
    UnidadPrueba::escribe(sst, s0.substr(0, s0.size() - 7));
    EXPECT_EXIT(
        {
            fr_pon_modo_estricto(CIERTO);
            gal_solucion_t s{};
            std::string error;
            calcula(&s, &error, 0, 0, 4);
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "");
}

// ---- the masses condensed with the stiffness: the rigid sway along X keeps
// the panel's whole mass (its weight peso t Lw h over the element files' g,
// 9.81), and the top floor's period along X is that of its condensed mass
// on the wall's stiffness
TEST_F(Muro, LaMasaCondensadaGuardaLaDelPanelYDaElPeriodoDeLaPlanta)
{
    nz = 4;
    masas = CIERTO;
    numVarDinam = 3;
    escribe_subestructura(1.0);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error, 0, 3)) << error;
    const gal_subestructura_t &b = s.subestructuras[0];
    ASSERT_FALSE(b.Mc.empty());
    const double total = peso * t * Lw * h / 9.81;
    const double condensada = b.Mc[0] + 2 * b.Mc[3 * 4 / 2 + 0] + b.Mc[3 * 4 / 2 + 3];
    EXPECT_NEAR(condensada, total, 1e-9 * total);
    // the X mode of the top part: its condensed mass on the top's stiffness
    const double m = b.Mc[3 * 4 / 2 + 3];
    const double flex = gal_desplazamiento(&s, 0, 3 * (parteSuperior() - 1) + 1) / P;
    const double T = 2 * M_PI * std::sqrt(m * flex);
    double mejor = HUGE_VAL;
    for (double t : s.participacion.periodo) mejor = std::min(mejor, std::fabs(t - T));
    EXPECT_LT(mejor, 1e-6 * T) << T;
    gal_libera(&s);
}

// ---- the result set written while the elements are read again a window at
// a time is the one written with every element held: the wall written out
// (more triangles than a window, its cuts totalled into EPG) and as the
// uses of its panel (DSS, each use's triangles after the main structure's
// values), with modes too; the uses' records in the opposite order to
// their blocks of EHP and DSS, each use's triangles adding to the cuts
// (EPG sums them in the records' order, EHP lays them in the blocks')
struct caso_grabacion_t {
    const char *nombre;
    bool subestructura;
    int plantas, nx, nz;
    uint16_t modos;
    bool alReves = false;
};

class GrabacionMuro : public Muro, public ::testing::WithParamInterface<caso_grabacion_t> {};

TEST_P(GrabacionMuro, LosMismosBytesQueConTodosLosElementos)
{
    const caso_grabacion_t &c = GetParam();
    plantas = c.plantas, nx = c.nx, nz = c.nz;
    usosAlReves = totalesEnCadaUso = c.alReves;
    numEsfGlobales = 12;
    if (c.modos > 0) masas = CIERTO, numVarDinam = 3;
    if (c.subestructura) escribe_subestructura(2.0);
    else escribe_general();
    if (c.subestructura) {
        // the first use is not moved: its triangles lie where the panel's do
        gal_solucion_t s{};
        std::string error;
        ASSERT_TRUE(calcula(&s, &error, 0, c.modos, 1)) << error;
        const std::vector<gal_elemento_t> &propios = s.subestructuras[0].elementos;
        ASSERT_GE(s.elementosSST.size(), propios.size());
        for (size_t i = 0; i < propios.size() && !c.alReves; i++) {
            const gal_elemento_t &a = propios[i], &b = s.elementosSST[i];
            EXPECT_EQ(b.cota, a.cota) << i;
            EXPECT_EQ(b.xRef, a.xRef) << i;
            EXPECT_EQ(b.yRef, a.yRef) << i;
            for (int k = 0; k < 18; k++) EXPECT_EQ(b.nudos.o_vacio().p[k], a.nudos.o_vacio().p[k]) << i;
        }
        gal_libera(&s);
    }
    for (int hilos : {1, 3})
        for (const auto &[nombre, par] : graba_de_las_dos_maneras(hilos, nullptr, c.modos)) {
            if (nombre == "EST" || (nombre == "DSS" && !c.subestructura)) continue;
            EXPECT_FALSE(par.first.empty()) << nombre;
            EXPECT_TRUE(par.first == par.second) << nombre << " on " << hilos << " threads";
            if (nombre == "EPG" && c.alReves) {
                // the weight (hypothesis 1) each use's bottom and top rows
                // carry, peso t Lw h = 4 a storey: the bottom cuts 4 (3 + 2 +
                // 1), the top cuts 4 (2 + 1 + 0)
                const std::vector<double> v = dobles(par.second);
                ASSERT_GE(v.size(), 24u);
                EXPECT_NEAR(v[6], 24.0, 1e-8);
                EXPECT_NEAR(v[6 * 2 + 6], 12.0, 1e-8);
            }
            if (nombre == "EPG" && c.plantas == 1) {
                // the base's cut carries the top force P along X
                const std::vector<double> v = dobles(par.second);
                ASSERT_GE(v.size(), 12u);
                EXPECT_NEAR(v[2], -P, 1e-8);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Casos, GrabacionMuro,
                         ::testing::Values(caso_grabacion_t{"muro escrito", false, 1, 16, 40, 0},
                                           caso_grabacion_t{"un uso", true, 1, 4, 8, 0},
                                           caso_grabacion_t{"tres usos con modos", true, 3, 4, 8, 3},
                                           caso_grabacion_t{"tres usos al reves con sus cortes", true, 3, 4, 8, 0, true}),
                         [](const auto &i) {
                             std::string n = i.param.nombre;
                             for (char &ch : n) ch = ch == ' ' ? '_' : ch;
                             return n;
                         });

// ---- a panel large enough for the math library to split its sums over
// threads (some 9,000 interior freedoms eliminated against 492 externals): its
// condensed matrices, and the files the run writes from them, the same
// bits on one thread and on four
TEST_F(Muro, LaCondensacionDaLosMismosBitsEnUnHiloYEnCuatro)
{
    plantas = 2, nx = 40, nz = 12, h = 3;
    numEsfGlobales = 12;
    escribe_subestructura(1.0);
    std::map<std::string, std::string> ficheros[2];
    std::vector<double> Kc[2];
    for (int i = 0; i < 2; i++) {
        const int hilos = i == 0 ? 1 : 4;
        gal_solucion_t s{};
        std::string error;
        ASSERT_TRUE(calcula(&s, &error, 0, 0, hilos)) << error;
        ASSERT_GT(s.subestructuras[0].numInt, 9000u);
        Kc[i] = s.subestructuras[0].Kc;
        const std::string base = std::string("\\usr\\VELK\\FRONT\\H") + std::to_string(hilos) + ".";
        ASSERT_TRUE(gal_graba_resultados_sst(&s, (base + "DES").c_str(), (base + "EHP").c_str(), (base + "EPG").c_str(),
                                             (base + "DSS").c_str(), &error))
            << error;
        ASSERT_TRUE(gal_graba_matrices_sst(&s, (base + "SST").c_str(), nullptr, &error)) << error;
        for (const char *ext : {"DES", "EHP", "EPG", "DSS", "SST"})
            ficheros[i][ext] = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/H" + std::to_string(hilos) + "." + ext));
        gal_libera(&s);
    }
    ASSERT_FALSE(Kc[0].empty());
    EXPECT_EQ(memcmp(Kc[0].data(), Kc[1].data(), Kc[0].size() * sizeof(double)), 0);
    ASSERT_FALSE(ficheros[0]["SST"].empty());
    EXPECT_TRUE(ficheros[0]["SST"] == ficheros[1]["SST"]) << "MATRICES.SST differs between one thread and four";
    // the other files follow the building's own factorisation, whose sums
    // the math library may still split by its threads: written whole
    for (const auto &[ext, bytes] : ficheros[0]) EXPECT_FALSE(bytes.empty()) << ext;
}

namespace {

// The name a file descriptor is open on.
std::string camino_de(int fd)
{
    char b[4096];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), b, sizeof b - 1);
    return n > 0 ? std::string(b, (size_t)n) : std::string();
}

// The sub-structures' temporary file lies in TMPDIR (else /tmp), unlinked
// from the start and readable back; where TMPDIR cannot take it the run
// keeps the arrays in memory and writes the same files.
TEST_F(Muro, ElTemporalDeLasSubestructurasVaEnTmpdir)
{
    const char *antes = getenv("TMPDIR");
    const std::string guardado = antes != nullptr ? antes : "";
    const std::filesystem::path propio = unidad.en("temporal");
    std::filesystem::create_directories(propio);
    struct caso_t {
        const char *tmpdir;   // nullptr: unset
        std::string dir;      // where the file lies ("": none made)
    };
    for (const caso_t &c : {caso_t{propio.c_str(), propio.string()}, caso_t{nullptr, "/tmp"}, caso_t{"", "/tmp"},
                            caso_t{"/no/existe/velk", ""}}) {
        SCOPED_TRACE(c.tmpdir != nullptr ? c.tmpdir : "(sin TMPDIR)");
        if (c.tmpdir != nullptr) setenv("TMPDIR", c.tmpdir, 1);
        else unsetenv("TMPDIR");
        FILE *f = gal_temporal();
        if (c.dir.empty()) {
            EXPECT_EQ(f, nullptr);
            continue;
        }
        ASSERT_NE(f, nullptr);
        const std::string nombre = camino_de(fileno(f));
        EXPECT_EQ(nombre.rfind(c.dir + "/galend", 0), 0u) << nombre;
        EXPECT_NE(nombre.find("(deleted)"), std::string::npos) << nombre;
        const double v[3] = {1.5, -2.25, 3e300};
        double w[3] = {0, 0, 0};
        ASSERT_EQ(fwrite(v, sizeof(double), 3, f), 3u);
        ASSERT_EQ(fseek(f, 0, SEEK_SET), 0);
        ASSERT_EQ(fread(w, sizeof(double), 3, f), 3u);
        EXPECT_EQ(memcmp(v, w, sizeof v), 0);
        fclose(f);
    }
    EXPECT_TRUE(std::filesystem::is_empty(propio));
    // a wall of three storeys as the uses of its panel, written with the
    // arrays apart in TMPDIR and kept in memory: the same bytes
    plantas = 3;
    numEsfGlobales = 12;
    escribe_subestructura(2.0);
    std::string ficheros[2][2];
    for (int vez = 0; vez < 2; vez++) {
        setenv("TMPDIR", vez == 0 ? propio.c_str() : "/no/existe/velk", 1);
        gal_solucion_t s{};
        std::string error;
        ASSERT_TRUE(calcula(&s, &error)) << error;
        ASSERT_TRUE(gal_graba_resultados_sst(&s, "\\usr\\VELK\\FRONT\\T.DES", "\\usr\\VELK\\FRONT\\T.EHP", nullptr,
                                             "\\usr\\VELK\\FRONT\\T.DSS", &error))
            << error;
        ficheros[vez][0] = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/T.DES"));
        ficheros[vez][1] = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/T.DSS"));
        // kept in memory: said once, with the folder
        const std::string aviso = vez == 0 ? "" : "No se puede escribir el fichero temporal en /no/existe/velk: las "
                                                  "matrices condensadas de las subestructuras quedan en memoria";
        size_t dichos = 0;
        for (const std::string &a : s.avisos) dichos += a.find("fichero temporal") != std::string::npos;
        EXPECT_EQ(dichos, vez == 0 ? 0u : 1u);
        if (vez == 1) {
            EXPECT_NE(std::find(s.avisos.begin(), s.avisos.end(), aviso), s.avisos.end());
        }
        gal_libera(&s);
    }
    if (antes != nullptr) setenv("TMPDIR", guardado.c_str(), 1);
    else unsetenv("TMPDIR");
    EXPECT_FALSE(ficheros[0][0].empty());
    EXPECT_TRUE(ficheros[0][0] == ficheros[1][0]);
    EXPECT_TRUE(ficheros[0][1] == ficheros[1][1]);
}

// Memory running out while the sub-structures are read or condensed is
// that one's failure, named, on the calling thread and on the others alike:
// the process goes on (it ended with the threads running).  The reading
// runs out as a reader throws it; the condensation's own is a sub-structure
// of 2^24 externals, whose external block asks 2^50 bytes.  The address
// sanitizer ends the process on a failed operator new whatever
// allocator_may_return_null says, so that case runs only in a build
// without it.
TEST(SinMemoria, LaSubestructuraSinMemoriaEsSuFallo)
{
    struct caso_t {
        int hilos;
        BOOL enLectura;   // the reading runs out, on every thread
        const char *error;
    };
    std::vector<caso_t> casos = {{1, CIERTO, "Sin memoria para leer la subestructura 1"},
                                 {4, CIERTO, "Sin memoria para leer la subestructura 1"}};
#ifndef __SANITIZE_ADDRESS__
    casos.push_back({1, FALSO, "Sin memoria para condensar la subestructura 1"});
    casos.push_back({4, FALSO, "Sin memoria para condensar la subestructura 1"});
#endif
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.error + std::string(", ") + std::to_string(c.hilos) + " hilos");
        gal_solucion_t s{};
        s.F = 1;
        s.hilos = c.hilos;
        s.subestructuras.resize(4);
        for (gal_subestructura_t &b : s.subestructuras) b.numVar = b.numExt = 1u << 24;
        std::atomic<int> leidas{0};
        gal_lee_sst_t lee;
        if (c.enLectura)
            lee = [&leidas](size_t, std::string *) -> BOOL {
                leidas++;
                throw std::bad_alloc();
            };
        std::string error;
        size_t malLeida = 9;
        EXPECT_FALSE(gal_sst_condensa_todas(&s, 4, FALSO, &error, lee, &malLeida));
        EXPECT_EQ(error, c.error);
        if (c.enLectura) {
            EXPECT_EQ(malLeida, 0u);
            EXPECT_GE(leidas.load(), 1);
        }
        gal_libera(&s);
    }
}

}   // namespace
