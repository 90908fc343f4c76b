// The result files written while the elements are read again a window at a
// time: the same bytes as with every element held, on one thread and on
// several, with the stability file's data gathered on the way.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include <cholmod.h>

#include "prueba_galend.h"

namespace {

// A row of n fixed-base columns h high, 5 m apart, their heads tied by
// beams on one floor part: more records than a window of the reading
// holds.  Hypothesis 0: a force H along X at the floor and q on the
// beams; hypothesis 1: P on every column head.  Numbers: 1 the base part,
// 2 the floor part, 3 + 2i and 4 + 2i the foot and head of column i.
class FilaDePorticos : public Modelo {
protected:
    const double h = 3, L = 5, H = 20, P = 10, q = 2;
    // asiento: the foot of every seventh column settles by that much (its
    // third freedom imposed)
    void fila(int n, uint16_t hipotesis = 2, double asiento = 0)
    {
        F = hipotesis;
        for (int i = 0; i < n; i++) {
            pilar(L * i, 0, 0, h, 1, 3 + 2 * i, 2, 4 + 2 * i, 0.3, 0.3, 3, P, 1);
            fija(3 + 2 * i, {1, 2});
            fija(3 + 2 * i, {3}, i % 7 == 0 ? asiento : 0.0);
            if (i == 0) continue;
            const double o[3] = {L * (i - 1), 0, h}, e[3] = {L * i, 0, h};
            barra(o, e, 2 + 2 * i, 4 + 2 * i, 2, 0.3, 0.5, q, 1, 1, 5);
        }
        fuerza_parte(2, h, H);
        fija(1, {1, 2, 3});
        cierra();
    }
};

TEST_F(FilaDePorticos, LosMismosBytesQueConTodosLosElementos)
{
    fila(700);   // 1,400 records
    estab_global_t *est = estab_crea();
    estab_anyade_gravitatoria(est, 1);
    estab_anyade_viento(est, 0, 1.5);
    for (int hilos : {1, 4}) {
        const auto ficheros = graba_de_las_dos_maneras(hilos, est);
        for (const auto &[nombre, par] : ficheros) {
            if (nombre == "DSS" || nombre == "EPG") continue;   // no sub-structure, no global values
            EXPECT_FALSE(par.first.empty()) << nombre;
            EXPECT_TRUE(par.first == par.second) << nombre << " on " << hilos << " threads";
        }
        // not a file of zeros: every column and beam has its forces
        const std::string &ehp = ficheros[1].second.second;
        std::vector<double> v(ehp.size() / 8);
        memcpy(v.data(), ehp.data(), v.size() * 8);
        EXPECT_GT(std::count_if(v.begin(), v.end(), [](double x) { return x != 0.0; }), 700 * 3 * 2);
    }
    estab_libera(est);
}

// The records decoded a window at a time, in the first reading and in the
// reading again as the files are written: the window's size (the default,
// which holds the whole row; one of 333, which leaves a short last one; a
// thousand) changes no byte of any file, on one thread and on eight.
TEST_F(FilaDePorticos, LaVentanaDeLaLecturaNoCambiaLosFicheros)
{
    fila(700);   // 1,400 records
    estab_global_t *est = estab_crea();
    estab_anyade_gravitatoria(est, 1);
    estab_anyade_viento(est, 0, 1.5);
    ventanaRegistros = 1024;
    const auto referencia = graba_de_las_dos_maneras(1, est);
    for (uint32_t ventana : {0u, 333u, 1024u})
        for (int hilos : {1, 8}) {
            ventanaRegistros = ventana;
            const auto ficheros = graba_de_las_dos_maneras(hilos, est);
            for (size_t k = 0; k < ficheros.size(); k++) {
                if (ficheros[k].first == "DSS" || ficheros[k].first == "EPG") continue;
                EXPECT_FALSE(ficheros[k].second.second.empty()) << ficheros[k].first;
                EXPECT_TRUE(ficheros[k].second.second == referencia[k].second.second)
                    << ficheros[k].first << ", window " << ventana << ", " << hilos << " threads";
                EXPECT_TRUE(ficheros[k].second.first == referencia[k].second.first)
                    << ficheros[k].first << ", window " << ventana << ", " << hilos << " threads";
            }
        }
    ventanaRegistros = 1024;
    estab_libera(est);
}

// The system assembled on eight threads, a block of elements each, is the
// one thread's to the bit: K's columns, rows and values and every load,
// with settled feet moving their stiffness to the loads and heads tied to
// the first one's freedom by a relation.
TEST_F(FilaDePorticos, ElSistemaEnOchoHilosEsElDeUno)
{
    for (int i = 1; i < 700; i += 5) relacion(gdl(4 + 2 * (uint32_t)i, 3), {{0.3 + i * 1e-3, (uint32_t)gdl(4, 3)}});
    fila(700, 2, -0.0137);   // 1,400 records
    struct sistema_t {
        std::vector<int64_t> p, i;
        std::vector<double> x, b;
    } sistemas[2];
    for (int k = 0; k < 2; k++) {
        gal_opciones_t op{};
        op.memoria = 0.5;
        op.hilos = k == 0 ? 1 : 8;
        sistema_t &q = sistemas[k];
        op.ve_sistema = [&](const cholmod_sparse_struct *Ks, const double *B, uint16_t numHip) {
            const cholmod_sparse *K = (const cholmod_sparse *)Ks;
            const int64_t *p = (const int64_t *)K->p;
            q.p.assign(p, p + K->ncol + 1);
            q.i.assign((const int64_t *)K->i, (const int64_t *)K->i + p[K->ncol]);
            q.x.assign((const double *)K->x, (const double *)K->x + p[K->ncol]);
            q.b.assign(B, B + K->nrow * numHip);
            return FALSO;
        };
        gal_solucion_t s{};
        std::string error;
        EXPECT_FALSE(gal_calcula(&op, &s, &error));
        EXPECT_EQ(error, "El calculo se ha detenido tras el ensamblaje");
        gal_libera(&s);
    }
    const sistema_t &a = sistemas[0], &b = sistemas[1];
    ASSERT_GT(a.x.size(), 700u * 10u);
    EXPECT_EQ(a.p, b.p);
    EXPECT_EQ(a.i, b.i);
    ASSERT_EQ(a.x.size(), b.x.size());
    EXPECT_EQ(memcmp(a.x.data(), b.x.data(), a.x.size() * 8), 0);
    ASSERT_EQ(a.b.size(), b.b.size());
    EXPECT_EQ(memcmp(a.b.data(), b.b.data(), a.b.size() * 8), 0);
    // the settlements reach the loads: the free rows beside a settled foot
    // carry its stiffness times the settlement in both hypotheses
    const size_t n = a.p.size() - 1;
    size_t conCarga = 0;
    for (size_t r = 0; r < n; r++) conCarga += a.b[n + r] != 0.0;
    EXPECT_GE(conCarga, 100u);
}

// EHP's windows, written on a thread of their own while the next ones are
// worked, reach the file in their order: the same solution written with
// four threads and with one (each window written as it is worked) gives
// the same bytes, a few hundred windows a file.
TEST_F(FilaDePorticos, LasVentanasEscritasAParteLleganEnSuOrden)
{
    fila(300);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error, 0, 0, 4)) << error;
    s.ventanaEhp = 1024;
    std::string ehp[2];
    for (int hilos : {4, 1}) {
        s.hilos = hilos;
        ASSERT_TRUE(gal_graba_resultados(&s, nullptr, "\\usr\\VELK\\FRONT\\FILA.EHP", nullptr, &error)) << error;
        ehp[hilos == 1] = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/FILA.EHP"));
    }
    ASSERT_GT(ehp[1].size(), 200u * 1024u);
    EXPECT_TRUE(ehp[0] == ehp[1]);
    gal_libera(&s);
}

// A record whose force points moved between the solve and the writing (the
// file changed under the run) is refused, whether its window is worked as
// it is read (one thread) or beside the reading of the next (four): the
// run ends with its reason, no window left waiting.
TEST_F(FilaDePorticos, UnRegistroCambiadoAlReleerSeRechaza)
{
    fila(700);
    const std::filesystem::path dat = unidad.en("usr/VELK/FRONT/ELEMENTO.DAT");
    const std::string sano = UnidadPrueba::lee(dat);
    // record 900: its location numbers (u16 count, u32 each), no modified
    // list, its kind, its count of force points and the first one's place
    const size_t p = (size_t)pos[900].posicion;
    const unsigned nevab = (unsigned char)sano[p] | (unsigned char)sano[p + 1] << 8;
    const size_t tipo = p + 2 + 4 * nevab + 2, primero = tipo + 4;
    ASSERT_EQ((unsigned char)sano[tipo + 1], 0xFE) << "a typed element";
    ASSERT_GT((unsigned char)sano[tipo + 2] | (unsigned char)sano[tipo + 3] << 8, 0) << "with force points";
    elementosAlGrabar = CIERTO;
    for (int hilos : {1, 4}) {
        SCOPED_TRACE(hilos);
        UnidadPrueba::escribe(dat, sano);
        gal_solucion_t s{};
        std::string error;
        ASSERT_TRUE(calcula(&s, &error, 0, 0, hilos)) << error;
        s.ventanaEhp = 4096;
        std::string cambiado = sano;
        for (int k = 0; k < 4; k++) cambiado[primero + k] = 0;   // its points before every other's
        UnidadPrueba::escribe(dat, cambiado);
        EXPECT_FALSE(gal_graba_leyendo(&s, "\\usr\\VELK\\FRONT\\LEE.DES", "\\usr\\VELK\\FRONT\\LEE.EHP",
                                       "\\usr\\VELK\\FRONT\\LEE.EPG", nullptr, nullptr, &error));
        EXPECT_EQ(error, "ELEMENTO.DAT ha cambiado durante el calculo");
        gal_libera(&s);
    }
    elementosAlGrabar = FALSO;
}

}   // namespace

namespace {

// Each beam's points in EHP, worked for all hypotheses at once, are the
// values of one point and one hypothesis at a time (gal_esfuerzos_punto,
// which the beam tests check by hand) to the bit; hypothesis 1 has no
// span load on the beams, beside hypothesis 0's q.
TEST_F(FilaDePorticos, CadaPuntoDeUnaVigaComoSoloEnSuHipotesis)
{
    fila(12);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    ASSERT_EQ(s.numHipTotal, 2);
    ASSERT_TRUE(gal_graba_resultados(&s, nullptr, "\\usr\\VELK\\FRONT\\FILA.EHP", nullptr, &error)) << error;
    const std::string b = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/FILA.EHP"));
    std::vector<double> v(b.size() / 8);
    memcpy(v.data(), b.data(), v.size() * 8);
    int vigas = 0;
    for (const gal_elemento_t &e : s.elementos) {
        if (e.tipo != FR_BAHORZINC) continue;
        vigas++;
        for (uint16_t p = 0; p < e.num_puntos_esf; p++)
            for (uint16_t h = 0; h < s.numHipTotal; h++) {
                double solo[16];
                gal_esfuerzos_punto(&s, &e, h, p, solo);
                const size_t base = (size_t)s.numHipTotal * ((size_t)e.pos_primer_esf + 5u * p) + 5u * h;
                ASSERT_LE(base + 5, v.size());
                EXPECT_EQ(memcmp(&v[base], solo, 5 * sizeof(double)), 0) << "bar " << e.ielem << " point " << p << " hyp " << h;
            }
    }
    EXPECT_EQ(vigas, 11);
    gal_libera(&s);
}

// The same on beams whose span loads are of every kind the bending takes
// (uniform, uniform over a part, the two triangles, a point force), each
// hypothesis its own, three hypotheses with a third unloaded: a beam's
// points worked in all of them at once (its two end points from one
// integration) give each one's values as worked alone, to the bit,
// whatever load the hypotheses beside it carry.
TEST_F(FilaDePorticos, CadaClaseDeCargaDeUnaVigaComoSolaEnSuHipotesis)
{
    fila(4, 3);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    ASSERT_EQ(s.numHipTotal, 3);
    auto carga = [](uint16_t hip, uint16_t codigo, std::initializer_list<double> v) {
        fr_carga_t c{};
        c.hip = hip, c.coefPerm = 1, c.codigo = codigo, c.num_valores = (uint16_t)v.size();
        std::copy(v.begin(), v.end(), c.valores);
        return c;
    };
    // case: the loads of each beam, in the order they are listed
    const std::vector<std::vector<fr_carga_t>> casos = {
        {carga(0, 0x102, {3, 1, 4}), carga(1, 0x105, {-7, 2.5})},
        {carga(1, 0x103, {5, 0.5, 4.5}), carga(0, 0x104, {-2, 1, 3}), carga(1, 0x101, {1.5})},
        {carga(0, 0x105, {4, 1.25}), carga(0, 0x105, {-3, 3.75}), carga(2, 0x102, {2, 0, 5}),
         carga(1, 0x104, {6, 0, 5})},
    };
    size_t k = 0;
    for (gal_elemento_t &e : s.elementos)
        if (e.tipo == FR_BAHORZINC && k < casos.size()) e.cargas = casos[k++];
    ASSERT_EQ(k, casos.size());
    ASSERT_TRUE(gal_graba_resultados(&s, nullptr, "\\usr\\VELK\\FRONT\\FILA.EHP", nullptr, &error)) << error;
    const std::string b = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/FILA.EHP"));
    std::vector<double> v(b.size() / 8);
    memcpy(v.data(), b.data(), v.size() * 8);
    k = 0;
    for (const gal_elemento_t &e : s.elementos) {
        if (e.tipo != FR_BAHORZINC || k++ >= casos.size()) continue;
        ASSERT_GT(e.num_puntos_esf, 2);
        for (uint16_t p = 0; p < e.num_puntos_esf; p++)
            for (uint16_t h = 0; h < s.numHipTotal; h++) {
                double solo[16];
                gal_esfuerzos_punto(&s, &e, h, p, solo);
                const size_t base = (size_t)s.numHipTotal * ((size_t)e.pos_primer_esf + 5u * p) + 5u * h;
                ASSERT_LE(base + 5, v.size());
                EXPECT_EQ(memcmp(&v[base], solo, 5 * sizeof(double)), 0) << "beam " << k << " point " << p << " hyp " << h;
            }
    }
    gal_libera(&s);
}

}   // namespace
