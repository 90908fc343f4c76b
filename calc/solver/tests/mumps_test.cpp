// The distributed path on one machine: the same small models solved by
// MUMPS under mpirun on 2 and 4 ranks give every displacement and every
// force of the one-machine factorisation; its failures come back with
// their codes, never as a hang.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "elemento.h"
#include "frbahinc.h"
#include "frelems.h"
#include "frlocel.h"
#include "frparte.h"
#include "frpilar.h"
#include "galend.h"
#include "galmumps.h"
#include "prueba_unidad.h"
#include "velkfrnt.h"
#include "velkio.h"

namespace {

const double E = 3e6, NU = 0.2;

// mpirun on one machine, as root in CI: oversubscribed, unbound
struct EntornoMpi : ::testing::Environment {
    void SetUp() override
    {
        setenv("OMPI_ALLOW_RUN_AS_ROOT", "1", 1);
        setenv("OMPI_ALLOW_RUN_AS_ROOT_CONFIRM", "1", 1);
        setenv("OMPI_MCA_rmaps_base_oversubscribe", "1", 1);
        setenv("OMPI_MCA_hwloc_base_binding_policy", "none", 1);
        // the ranks' leak check off: the MPI library keeps its own blocks to
        // the end and unloads its plug-ins in MPI_Finalize, so their frames
        // come out unnamed and no suppression can match them (the address
        // checks stay on; this process reads its options at its start)
        setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
    }
};
const auto *s_entorno = ::testing::AddGlobalTestEnvironment(new EntornoMpi);

gmu_opciones_t opciones_mpi(int procesos)
{
    gmu_opciones_t g{};
    g.procesos = procesos;
    g.limite_segundos = 120;   // a hang fails the test, never stops it
    g.ejecutable = VELK_GALEND_PROGRAMA;
    return g;
}

// A model written as the renumbering step leaves it, with F hypotheses.
class Modelo : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    uint16_t F = 2;
    uint32_t numVar = 0, numEsf = 0;
    std::vector<int32_t> fijos;
    std::vector<double> coacc;
    FILE *dat = nullptr;
    uint32_t numElem = 0;

    void SetUp() override
    {
        std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
        dat = lc_fopen(ELEM_FICH_DAT, "wb", "mumps_test", __LINE__);
    }
    void TearDown() override
    {
        if (dat != nullptr) lc_fclose(dat);
    }
    static int32_t gdl(uint32_t numero, int k) { return (int32_t)(3 * (numero - 1) + k); }
    void graba(vars_locel_t *v, datos_elem_t *d)
    {
        for (uint16_t i = 0; i < v->nevab; i++) numVar = std::max(numVar, (uint32_t)v->locel[i]);
        elemento_pos_t p{};
        const BOOL bien = elemento_graba_registro(dat, v, d, F, FALSO, &p);
        locel_libera(v);
        ASSERT_TRUE(bien);
        numElem++;
    }
    void pilar(double x, double z0, double z1, uint32_t pOrg, uint32_t nOrg, uint32_t pExt, uint32_t nExt, double Pcabeza)
    {
        frpilar_t r{};
        r.tipo = 'R';
        r.xorg = r.xext = x, r.zorg = z0, r.zext = z1;
        r.E = E, r.nu = NU, r.PE = 2.5;
        r.factFlex = 1, r.factTor = 1, r.factAxil = 1;
        r.def_a_cort = 'S';
        r.factEmpOrg = r.factEmpExt = 1;
        r.b = 0.3, r.h = 0.4;
        r.L_global = z1 - z0;
        vars_locel_t *v = locel_crea();
        for (auto [p, n] : {std::pair{pOrg, nOrg}, std::pair{pExt, nExt}}) {
            fr_vars_anyade_gdl(v, gdl(p, 1));
            fr_vars_anyade_gdl(v, gdl(p, 2));
            fr_vars_anyade_gdl(v, gdl(n, 1));
            fr_vars_anyade_gdl(v, gdl(n, 2));
            fr_vars_anyade_gdl(v, gdl(n, 3));
            fr_vars_anyade_gdl(v, gdl(p, 3));
        }
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        fr_carga_t c{};   // a vertical force at the head in the second hypothesis
        c.hip = 1, c.coefPerm = 1, c.codigo = 0x203, c.num_valores = 3;
        c.valores[0] = Pcabeza;
        d.tipo = FR_CODIGO_TIPO(FR_PILAR);
        d.registro = &r;
        d.num_cargas = 1;
        d.datosCargas = &c;
        d.num_puntos_esf = 3;
        d.pos_primer_esf = (int32_t)numEsf;
        numEsf += 6u * 3;
        graba(v, &d);
    }
    void barra(double x0, double x1, double z, uint32_t nOrg, uint32_t nExt, uint32_t parte, double q, uint16_t hip)
    {
        bahorzinc_t r{};
        r.tipo = 'R';
        r.xorg = x0, r.xext = x1, r.zorg = r.zext = z;
        r.E = E, r.nu = NU, r.factRigidez = 1, r.factTor = 1;
        r.def_a_cort = 'S';
        r.aplicar_empotramientos_a_matriz_rigidez = 'S';
        r.EmpOrg = r.EmpExt = 1;
        r.b = 0.3, r.h = 0.5;
        r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = 0.15;
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)nOrg);
        fr_vars_anyade_nudo(v, (int32_t)nExt);
        fr_vars_anyade_nudo(v, (int32_t)parte);
        fr_carga_t c{};
        c.hip = hip, c.coefPerm = 1, c.codigo = 0x101, c.num_valores = 8;
        c.valores[0] = q;
        c.num_enteros = 4;
        for (int i = 0; i < 4; i++) c.enteros[i] = FRBAH_SIN_HIP;
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC);
        d.registro = &r;
        d.num_cargas = q != 0 ? 1 : 0;
        d.datosCargas = q != 0 ? &c : nullptr;
        graba(v, &d);
    }
    void fuerza_parte(uint32_t parte, double z, double fx, uint16_t hip)
    {
        frparte_t r{0, 0, z};
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)parte);
        fr_carga_t c{};
        c.hip = hip, c.coefPerm = 1, c.codigo = FRPARTE_FUERZA_X, c.num_valores = 2;
        c.valores[0] = fx;
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PARTE);
        d.registro = &r;
        d.num_cargas = 1;
        d.datosCargas = &c;
        graba(v, &d);
    }
    // the fixed DOFs of a node; the second hypothesis moves them by valor
    void fija(uint32_t numero, std::initializer_list<int> ks, double valor = 0)
    {
        for (int k : ks) {
            fijos.push_back(gdl(numero, k));
            numVar = std::max(numVar, (uint32_t)gdl(numero, k));
            coacc.push_back(0);
            coacc.push_back(valor);
        }
    }
    void cierra()
    {
        lc_fclose(dat);
        dat = nullptr;
        std::string b;
        for (int32_t g : fijos)
            for (int i = 0; i < 4; i++) b.push_back((char)(((uint32_t)g >> (8 * i)) & 0xFF));
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/NODFIJOS.PRV"), b);
        b.clear();
        for (double x : coacc) {
            uint64_t u;
            memcpy(&u, &x, 8);
            for (int i = 0; i < 8; i++) b.push_back((char)((u >> (8 * i)) & 0xFF));
        }
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/COACC.PRV"), b);
        front_t f{};
        f.NumVar = numVar;
        f.NumElem = numElem;
        f.NumHip = F;
        f.NumGdlFijos = (uint16_t)fijos.size();
        f.MaxNevab = 12;
        f.campo_byte_1 = 8;
        f.NumEsfuerzos = numEsf;
        f.MaxEsfuerzos = 60;
        fr_graba_param(&f, FALSO, NULL);
        fr_libera_front(&f, NULL);
    }
    // The fixed-base portal: columns 3 m at x = 0 and 5, a beam between
    // their heads; a sway force and a beam load, then head loads and a
    // settled foot.  Numbers: 1 base part, 2, 3 feet, 4 floor part, 5, 6 heads.
    void portico()
    {
        pilar(0, 0, 3, 1, 2, 4, 5, -10);
        pilar(5, 0, 3, 1, 3, 4, 6, -20);
        barra(0, 5, 3, 5, 6, 4, 2, 0);
        fuerza_parte(4, 3, 3, 0);
        fija(1, {1, 2, 3});
        fija(2, {1, 2, 3});
        fija(3, {1, 2, 3}, -0.002);
        cierra();
    }
    // The two-span continuous beam on knife edges, its torsion held at one end.
    void viga_continua()
    {
        barra(0, 5, 0, 2, 3, 1, 2, 0);
        barra(5, 10, 0, 3, 4, 1, 3, 1);
        fija(1, {1, 2, 3});
        fija(2, {1, 2});
        fija(3, {1}, -0.001);
        fija(4, {1});
        cierra();
    }
    BOOL calcula(gal_solucion_t *s, std::string *error, int camino, const gmu_opciones_t *g,
                 uint64_t memoria = 0, FILE *listado = nullptr)
    {
        gal_opciones_t op{};
        op.listado = listado;
        op.memoria = 0.5;
        op.memoria_disponible = memoria;
        op.camino = camino;
        op.distribuido = g;
        return gal_calcula(&op, s, error);
    }
};

// |a - b| <= tol * the largest magnitude of the block, for every value
void compara_bloque(const std::vector<double> &a, const std::vector<double> &b, const std::string &que)
{
    ASSERT_EQ(a.size(), b.size()) << que;
    double m = 0;
    for (double v : b) m = std::max(m, std::fabs(v));
    ASSERT_GT(m, 0.0) << que << ": a block of zeros proves nothing";
    for (size_t i = 0; i < a.size(); i++) EXPECT_LE(std::fabs(a[i] - b[i]), 1e-10 * m) << que << ", valor " << i;
}

// Every displacement, end action and force-point value of two solutions,
// hypothesis by hypothesis.
void compara_soluciones(const gal_solucion_t &m, const gal_solucion_t &c)
{
    const uint32_t NV = c.front.NumVar;
    for (uint16_t h = 0; h < c.F; h++) {
        std::vector<double> um, uc, qm, qc, em, ec;
        for (uint32_t g = 1; g <= NV; g++) um.push_back(gal_desplazamiento(&m, h, g)), uc.push_back(gal_desplazamiento(&c, h, g));
        compara_bloque(um, uc, "desplazamientos, hipotesis " + std::to_string(h));
        for (size_t e = 0; e < c.elementos.size(); e++) {
            double a[GAL_MAX_NEVAB], b[GAL_MAX_NEVAB];
            gal_acciones_extremos(&m, &m.elementos[e], h, a);
            gal_acciones_extremos(&c, &c.elementos[e], h, b);
            qm.insert(qm.end(), a, a + c.elementos[e].nevab), qc.insert(qc.end(), b, b + c.elementos[e].nevab);
            for (uint16_t p = 0; p < c.elementos[e].num_puntos_esf; p++) {
                double va[16], vb[16];
                gal_esfuerzos_punto(&m, &m.elementos[e], h, p, va);
                gal_esfuerzos_punto(&c, &c.elementos[e], h, p, vb);
                em.insert(em.end(), va, va + 6), ec.insert(ec.end(), vb, vb + 6);
            }
        }
        compara_bloque(qm, qc, "acciones de extremo, hipotesis " + std::to_string(h));
        if (!ec.empty()) compara_bloque(em, ec, "esfuerzos, hipotesis " + std::to_string(h));
    }
}

struct caso_t {
    const char *nombre;
    int modelo;        // 0 portal, 1 two-span beam
    int procesos;
    int camino;        // mumps forced, or auto with the memory below the model's
    bool enDisco;      // the factor out of core: the model's share above the allowed on every rank
};

class Distribuido : public Modelo, public ::testing::WithParamInterface<caso_t> {};

TEST_P(Distribuido, IgualQueLaFactorizacionDeUnaMaquina)
{
    if (!gmu_construido()) GTEST_SKIP() << "the distributed path is not built";
    const caso_t k = GetParam();
    if (k.modelo == 0) portico();
    else viga_continua();
    std::string error;
    gal_solucion_t c{}, m{};
    ASSERT_TRUE(calcula(&c, &error, GAL_CAMINO_CHOLMOD, nullptr)) << error;
    const gmu_opciones_t g = opciones_mpi(k.procesos);
    // a tiny machine sends auto to the ranks; out of core when even one
    // rank's share is above the allowed
    const uint64_t memoria = k.camino == GAL_CAMINO_AUTO || k.enDisco ? 1 : 0;
    FILE *listado = tmpfile();
    ASSERT_TRUE(calcula(&m, &error, k.camino, &g, memoria, listado)) << error;
    EXPECT_EQ(m.rangosDistribuido, k.procesos);
    std::string texto(4096, '\0');
    rewind(listado);
    texto.resize(fread(texto.data(), 1, texto.size(), listado));
    fclose(listado);
    EXPECT_NE(texto.find("Camino distribuido: MUMPS en " + std::to_string(k.procesos) + " procesos"), std::string::npos)
        << texto;
    EXPECT_EQ(texto.find("factor en disco") != std::string::npos, k.enDisco) << texto;
    EXPECT_NE(texto.find("ordenacion METIS"), std::string::npos) << texto;
    EXPECT_EQ(c.rangosDistribuido, 0);
    for (double r : m.residuo) EXPECT_LT(r, 1e-9);
    compara_soluciones(m, c);
    gal_libera(&m);
    gal_libera(&c);
}

INSTANTIATE_TEST_SUITE_P(Casos, Distribuido,
                         ::testing::Values(caso_t{"portico_2", 0, 2, GAL_CAMINO_MUMPS, false},
                                           caso_t{"portico_4", 0, 4, GAL_CAMINO_MUMPS, false},
                                           caso_t{"viga_2", 1, 2, GAL_CAMINO_MUMPS, false},
                                           caso_t{"viga_4", 1, 4, GAL_CAMINO_MUMPS, false},
                                           caso_t{"viga_auto_en_disco_2", 1, 2, GAL_CAMINO_AUTO, true},
                                           caso_t{"portico_en_disco_2", 0, 2, GAL_CAMINO_MUMPS, true}),
                         [](const auto &i) { return std::string(i.param.nombre); });

// The memory rule without a distributed path that can run: refused with
// the figures and why, never solved on a machine too small.
TEST_F(Modelo, SinCaminoDistribuidoElModeloGrandeSeRechazaConLasCifras)
{
    viga_continua();
    gmu_opciones_t sinMpirun = opciones_mpi(2);
    sinMpirun.lanzador = "/no/existe/mpirun";
    struct {
        int camino;
        const gmu_opciones_t *g;
        const char *motivo;
    } casos[] = {
        {GAL_CAMINO_AUTO, nullptr, gmu_construido() ? "no esta configurado" : "no esta construido"},
        {GAL_CAMINO_AUTO, &sinMpirun, gmu_construido() ? "no se encuentra mpirun en /no/existe/mpirun" : "no esta construido"},
        {GAL_CAMINO_CHOLMOD, &sinMpirun, "camino = cholmod"},
    };
    for (const auto &k : casos) {
        gal_solucion_t s{};
        std::string error;
        EXPECT_FALSE(calcula(&s, &error, k.camino, k.g, 1));
        EXPECT_NE(error.find("MB disponibles"), std::string::npos) << error;
        EXPECT_NE(error.find(k.motivo), std::string::npos) << error;
        EXPECT_TRUE(s.u.empty());
        gal_libera(&s);
    }
}

gmu_sistema_t sistema(uint32_t n, std::vector<int64_t> p, std::vector<int64_t> i, std::vector<double> x,
                      std::vector<double> b)
{
    gmu_sistema_t s{};
    s.n = n;
    s.F = (uint16_t)(b.size() / n);
    s.colptr = std::move(p), s.fila = std::move(i), s.valor = std::move(x), s.b = std::move(b);
    return s;
}

// MUMPS's refusals come back with their codes and no solution.
TEST(Mumps, UnaMatrizQueNoEsDefinidaPositivaSeRechazaConSuCodigo)
{
    if (!gmu_construido()) GTEST_SKIP() << "the distributed path is not built";
    struct {
        const char *nombre;
        gmu_sistema_t s;
    } casos[] = {
        {"singular", sistema(2, {0, 1, 3}, {0, 0, 1}, {1, 1, 1}, {1, 2})},
        {"indefinida", sistema(2, {0, 1, 3}, {0, 0, 1}, {1, 2, 1}, {1, 2})},
        {"una fila sin rigidez", sistema(3, {0, 1, 2, 3}, {0, 1, 2}, {4, 0, 9}, {1, 1, 1})},
    };
    for (auto &k : casos) {
        const gmu_opciones_t g = opciones_mpi(2);
        std::vector<double> x;
        gmu_info_t info{};
        std::string error;
        EXPECT_FALSE(gmu_resuelve(&g, &k.s, &x, &info, &error)) << k.nombre;
        EXPECT_NE(error.find("INFOG(1) = -"), std::string::npos) << k.nombre << ": " << error;
        EXPECT_LT(info.infog1, 0) << k.nombre;
        EXPECT_TRUE(x.empty()) << k.nombre;
    }
}

// A run that does not end is stopped at its limit with its process group;
// one that ends without a solution is a failure with mpirun's exit code.
TEST(Mumps, UnaEjecucionFallidaOQueNoTerminaEsUnFalloConSuMotivo)
{
    if (!gmu_construido()) GTEST_SKIP() << "the distributed path is not built";
    UnidadPrueba unidad;
    struct {
        const char *guion;
        bool esRango;   // the script stands for a rank under the real mpirun, else for mpirun
        int limite;
        const char *texto;
    } casos[] = {
        {"sleep 60 &\nsleep 60\n", false, 1, "no ha terminado en 1 s"},
        {"exit 3\n", false, 30, "mpirun termina con el codigo 3 sin solucion"},
        {"kill -9 $$\n", false, 30, "mpirun termina con el codigo 137 sin solucion"},
        // a rank lost: the others end with it, no solution comes back
        {"[ \"$OMPI_COMM_WORLD_RANK\" = 1 ] && kill -9 $$\nexec " VELK_GALEND_PROGRAMA " \"$@\"\n", true, 60,
         "sin solucion"},
        // a work file rank 0 cannot read: every rank stops, with the reason
        {"[ \"$OMPI_COMM_WORLD_RANK\" = 0 ] && : > \"$2\"\nexec " VELK_GALEND_PROGRAMA " \"$@\"\n", true, 60,
         "no es un sistema del camino distribuido"},
    };
    for (const auto &k : casos) {
        const std::string guion = unidad.en("guion").string();
        std::ofstream(guion) << "#!/bin/sh\n" << k.guion;
        std::filesystem::permissions(guion, std::filesystem::perms::owner_all);
        gmu_opciones_t g = opciones_mpi(2);
        (k.esRango ? g.ejecutable : g.lanzador) = guion;
        g.limite_segundos = k.limite;
        const gmu_sistema_t s = sistema(1, {0, 1}, {0}, {2}, {4});
        std::vector<double> x;
        gmu_info_t info{};
        std::string error;
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_FALSE(gmu_resuelve(&g, &s, &x, &info, &error)) << k.guion;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(), 30.0) << k.guion;
        EXPECT_NE(error.find(k.texto), std::string::npos) << error;
        EXPECT_TRUE(x.empty());
    }
}

// The work file read back as written; a cut or inconsistent one refused
// before anything is allocated from it.
TEST(Mumps, ElFicheroDeTrabajoSeLeeComoSeEscribeYSeRechazaCortado)
{
    UnidadPrueba unidad;
    const std::string ruta = unidad.en("sistema").string();
    const gmu_sistema_t s = sistema(2, {0, 1, 3}, {0, 0, 1}, {4, 1, 3}, {1, 2, 3, 4});
    std::string error;
    ASSERT_TRUE(gmu_graba_sistema(ruta.c_str(), &s, CIERTO, &error)) << error;
    gmu_sistema_t l{};
    BOOL ooc = FALSO;
    ASSERT_TRUE(gmu_lee_sistema(ruta.c_str(), &l, &ooc, &error)) << error;
    EXPECT_TRUE(ooc);
    EXPECT_EQ(l.F, 2);
    EXPECT_EQ(l.colptr, s.colptr);
    EXPECT_EQ(l.fila, s.fila);
    EXPECT_EQ(l.valor, s.valor);
    EXPECT_EQ(l.b, s.b);
    std::filesystem::resize_file(ruta, std::filesystem::file_size(ruta) - 8);
    EXPECT_FALSE(gmu_lee_sistema(ruta.c_str(), &l, &ooc, &error));
    // a row below the diagonal is not the upper triangle
    const gmu_sistema_t mal = sistema(2, {0, 2, 3}, {0, 1, 1}, {4, 1, 3}, {1, 2});
    ASSERT_TRUE(gmu_graba_sistema(ruta.c_str(), &mal, FALSO, &error));
    EXPECT_FALSE(gmu_lee_sistema(ruta.c_str(), &l, &ooc, &error));
    EXPECT_NE(error.find("no es un sistema"), std::string::npos) << error;
}

}   // namespace
