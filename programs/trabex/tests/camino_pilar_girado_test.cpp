// A turned oblong column on the real road, designed by hand from the
// solver's own displacements: the one-way example job without its shear
// wall and without seismic action, its column P12 made 0.30 x 0.50 (x by
// y) and turned 30 degrees, is calculated by the driver (TAKRA, NOLTRA,
// GALEND, KIRVO, KONDRA).  For the top span:
//   - the span's end actions are worked here from DES and the column's own
//     element data (its two nodes and floor parts, section, modulus,
//     factors and offsets as ELEMENTO.DAT holds them): the end points'
//     displacements from the floors' translations and turns and the
//     nodes' rotations, taken to the section's axes v = (cos g, sin g, 0),
//     w = (-sin g, cos g, 0) and u up, and the Timoshenko bar's stiffness
//     in each plane (12 EI / (L^3 (1 + phi)), phi = 12 EI / (G As L^2)),
//     less its own weight's share A PE L / 2 at each end;
//   - the six values EHP holds at the foot and at the head of every
//     hypothesis are those end actions in the section's axes, Mx the
//     moment across x (about w, positive compressing +x), My across y:
//     in the building's axes, or with Mx and My exchanged, they are not;
//   - EHE's persistent combinations of those hand values (G, Q and the
//     winds along X and Y with their two signs), with the minimum
//     eccentricity of EHE-08 42.2.1 (max(2 cm, b / 20) across the thinner
//     dimension when both moments are below theirs), need four corner bars
//     of 16 mm by the section check (14 mm fail), which is what KONDRA gave
//     the span; read with Mx and My exchanged, 12 mm would seem to do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "armpilar.h"
#include "datmater.h"
#include "dimenpil.h"
#include "elemento.h"
#include "frelems.h"
#include "frpilar.h"
#include "obcmb.h"
#include "obra.h"
#include "obramat.h"
#include "obrafich.h"
#include "obtramo.h"
#include "piezas.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_unidir.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkfrnt.h"
#include "velkio.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const char *const EHP = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.TMP\\EJEMPLO.EHP";
const char *const DES = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.TMP\\EJEMPLO.DES";
const char *const PILAR = "P12";
const double GIRO = M_PI / 6, BX = 0.30, BY = 0.50;

// A column element as ELEMENTO.DAT holds it.
struct columna_t {
    frpilar_t r{};
    int32_t locel[12] = {};
    std::vector<uint16_t> codigos;   // its loads
    std::vector<uint16_t> hipotesis; // and the hypothesis of each
};

// The six stored values (N, Qy, -Qx, T, Mx, My) of a wrench in the
// section's axes: the action of the part above on the part below.
struct seis_t {
    double v[6];
};

class CaminoPilarGirado : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadTrabex::TearDown();
    }
    void lee_obra()
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    }
    pilar_t *pilar(const char *ref)
    {
        for (uint16_t i = 0; i < vdefObra.numPilares; i++)
            if (vdefObra.pilar[i].ref != NULL && strcmp(vdefObra.pilar[i].ref, ref) == 0) return &vdefObra.pilar[i];
        return nullptr;
    }
    // The job with P12 turned and made oblong, calculated by the driver.
    void calcula()
    {
        ASSERT_TRUE(prueba_unidir_sin_pantalla(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
        lee_obra();
        pilar_t *p = pilar(PILAR);
        ASSERT_NE(p, nullptr);
        p->giro = GIRO;
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            descpiez_libera(p->planta[k].pieza, NULL);
            p->planta[k].pieza = descpiez_crea_hormigon_rectangular(BX, BY);
        }
        obra_graba(&vdefObra);
        obra_libera(&vdefObra);
        EntornoPrueba e("VELKTEST", "1");
        ASSERT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/drumel").c_str(), nullptr), 0);
        std::string r;
        for (char c : UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG")))
            if (c != '\r') r += c == '\n' ? '/' : c == '\t' ? ',' : c;
        ASSERT_EQ(r, "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/")
            << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
        lee_obra();
        ASSERT_TRUE(vdefObra.con_resultados);
    }
    // The column element whose foot is node `nudo` of floor part `parte`.
    bool columna(uint32_t nudo, uint32_t parte, uint16_t nh, columna_t *c)
    {
        // the model's size from DES (NumVar doubles a hypothesis); the
        // records of the pre-processor's version (109), which only a generic
        // section's contour depends on
        FILE *d = lc_fopen(DES, "rb", "camino_pilar_girado", __LINE__);
        fseek(d, 0, SEEK_END);
        numVar_ = (uint32_t)(ftell(d) / 8 / nh);
        lc_fclose(d);
        FILE *f = lc_fopen(ELEM_FICH_DAT, "rb", "camino_pilar_girado", __LINE__);
        fseek(f, 0, SEEK_END);
        const long total = ftell(f);
        fr_buffer_t buf{};
        fr_buffer_crea(&buf, FR_TAM_REGISTRO_MAX + 16, 'L');
        bool hallado = false;
        long pos = 0;
        while (pos < total && !hallado) {
            const long quedan = std::min<long>(total - pos, buf.tam_buf_lect);
            fseek(f, pos, SEEK_SET);
            if (fread(buf.buf_lect, 1, (size_t)quedan, f) != (size_t)quedan) break;
            buf.bytes_leidos = (int32_t)quedan;
            buf.posicion_lect = 0;
            fr_opciones_lectura_t op{};
            op.version = 109;
            op.numVarFront = numVar_;
            op.numhip = nh;
            op.guarda_cargas = CIERTO;
            datos_elem_t d{};
            fr_inicia_datos_elem(&d);
            vars_locel_t *v = fr_lee_elemento(&buf, &op, &d);
            if (v == NULL || buf.posicion_lect <= 0) break;
            pos += buf.posicion_lect;
            if (d.tipo == FR_CODIGO_TIPO(FR_PILAR) && d.registro != NULL && v->nevab == 12 &&
                (uint32_t)std::abs(v->locel[2]) == 3 * (nudo - 1) + 1 && (uint32_t)std::abs(v->locel[0]) == 3 * (parte - 1) + 1) {
                const frpilar_t *p = (const frpilar_t *)d.registro;
                c->r = *p;
                c->r.seccion = NULL, c->r.T = NULL, c->r.tramos = NULL, c->r.K = NULL;
                c->r.K_er = c->r.K_ee_inv = c->r.Kre_x_Kee_inversa = NULL;
                for (int i = 0; i < 12; i++) c->locel[i] = std::abs(v->locel[i]);
                for (uint16_t k = 0; k < d.num_cargas; k++) {
                    c->codigos.push_back(d.datosCargas[k].codigo);
                    c->hipotesis.push_back(d.datosCargas[k].hip);
                }
                hallado = true;
            }
            fr_libera_datos_elem(v, &d);
        }
        fr_buffer_libera(&buf);
        lc_fclose(f);
        return hallado;
    }
    uint32_t numVar_ = 0;
};

// The end actions of the column in hypothesis h, by hand from DES: at the
// foot and at the head, each a wrench (force, moment about the end point)
// in the section's axes u, v, w, what the nodes exert on the column.
void acciones_a_mano(const columna_t &c, uint16_t hip, const std::vector<double> &u, double fo[6], double fe[6])
{
    const frpilar_t &r = c.r;
    const double cg = std::cos(r.giro), sg = std::sin(r.giro);
    const double ev[3] = {cg, sg, 0}, ew[3] = {-sg, cg, 0}, eu[3] = {0, 0, 1};
    // an end point's displacement and rotation: the floor part's ux, uy, rz
    // about the global origin, the node's w, rx, ry, and the offset d
    auto extremo = [&](int base, double x, double y, const double d[3], double loc[6]) {
        const double ux = u[c.locel[base] - 1], uy = u[c.locel[base + 1] - 1], w = u[c.locel[base + 2] - 1];
        const double th[3] = {u[c.locel[base + 3] - 1], u[c.locel[base + 4] - 1], u[c.locel[base + 5] - 1]};
        double a[3] = {ux - th[2] * y, uy + th[2] * x, w};
        a[0] += th[1] * d[2] - th[2] * d[1], a[1] += th[2] * d[0] - th[0] * d[2], a[2] += th[0] * d[1] - th[1] * d[0];
        const double *ejes[3] = {eu, ev, ew};
        for (int k = 0; k < 3; k++) {
            loc[k] = a[0] * ejes[k][0] + a[1] * ejes[k][1] + a[2] * ejes[k][2];
            loc[3 + k] = th[0] * ejes[k][0] + th[1] * ejes[k][1] + th[2] * ejes[k][2];
        }
    };
    const double dO[3] = {r.dxorg, r.dyorg, r.dzorg}, dE[3] = {r.dxext, r.dyext, r.dzext};
    double a[6], b[6];   // u, v, w displacements; rotations about u, v, w
    extremo(0, r.xorg, r.yorg, dO, a);
    extremo(6, r.xext, r.yext, dE, b);
    const double L = (r.zext + r.dzext) - (r.zorg + r.dzorg);
    const double G = r.E / (2 * (1 + r.nu));
    const double EA = r.E * r.factAxil * r.Area, GJ = G * r.factTor * r.J;
    // bending in the u-v plane: deflection along v, rotation about w (dv/ds
    // = rw), inertia b^3 h / 12 and shear area along v; in the u-w plane:
    // deflection along w with -rv, inertia b h^3 / 12
    auto flexion = [&](double EI, double As, double d1, double t1, double d2, double t2, double out[4]) {
        const double phi = 12 * EI / (G * As * L * L), k = EI / (L * L * L * (1 + phi));
        out[0] = k * (12 * d1 + 6 * L * t1 - 12 * d2 + 6 * L * t2);
        out[1] = k * (6 * L * d1 + (4 + phi) * L * L * t1 - 6 * L * d2 + (2 - phi) * L * L * t2);
        out[2] = -out[0];
        out[3] = k * (6 * L * d1 + (2 - phi) * L * L * t1 - 6 * L * d2 + (4 + phi) * L * L * t2);
    };
    double pv[4], pw[4];
    flexion(r.E * r.factFlex * r.Ix, r.factFlex * r.Avx, a[1], a[5], b[1], b[5], pv);
    flexion(r.E * r.factFlex * r.Iy, r.factFlex * r.Avy, a[2], -a[4], b[2], -b[4], pw);
    double peso = 0;   // each end's share of the own weight (down) in its hypothesis
    for (size_t k = 0; k < c.codigos.size(); k++)
        if (c.codigos[k] == 0x208 && c.hipotesis[k] == hip) peso += r.Area * r.PE * L / 2;
    const double N = EA / L * (a[0] - b[0]), T = GJ / L * (a[3] - b[3]);
    // order u, v, w, Mu, Mv, Mw
    fo[0] = N + peso, fo[1] = pv[0], fo[2] = pw[0], fo[3] = T, fo[4] = -pw[1], fo[5] = pv[1];
    fe[0] = -N + peso, fe[1] = pv[2], fe[2] = pw[2], fe[3] = -T, fe[4] = -pw[3], fe[5] = pv[3];
}

// The stored six of the foot (the part above on the part below: minus the
// foot's action) and of the head (the head's action itself).
seis_t guardados(const double f[6], double signo)
{
    const double F[3] = {signo * f[0], signo * f[1], signo * f[2]}, M[3] = {signo * f[3], signo * f[4], signo * f[5]};
    return seis_t{{-F[0], F[2], -F[1], M[0], M[2], -M[1]}};
}

struct combinacion_t {
    std::string nombre;
    double N, Mx, My;
};

// EHE's persistent combinations of G (0), Q (1), the wind along X (2) and
// along Y (3), N and the two moments of the stored six of each.
std::vector<combinacion_t> persistentes(const std::vector<seis_t> &h)
{
    std::vector<combinacion_t> c;
    auto suma = [&](const std::string &n, double g, double q, int w, double cw) {
        combinacion_t r{n, 0, 0, 0};
        const int k[3] = {0, 4, 5};
        double *o[3] = {&r.N, &r.Mx, &r.My};
        for (int i = 0; i < 3; i++) {
            *o[i] = g * h[0].v[k[i]] + q * h[1].v[k[i]];
            if (w >= 0) *o[i] += cw * h[w].v[k[i]];
        }
        c.push_back(r);
    };
    for (double g : {1.0, 1.35}) {
        const std::string G = g == 1.0 ? "G" : "1.35G";
        suma(G, g, 0, -1, 0);
        suma(G + "+1.5Q", g, 1.5, -1, 0);
        suma(G + "+1.05Q", g, 1.05, -1, 0);
        for (int w : {2, 3})
            for (double s : {1.0, -1.0}) {
                const std::string W = std::string(s > 0 ? "+" : "-") + (w == 2 ? "Wx" : "Wy");
                suma(G + "+1.5Q" + W.substr(0, 1) + "0.9" + W.substr(1), g, 1.5, w, 0.9 * s);
                suma(G + W.substr(0, 1) + "0.9" + W.substr(1), g, 0, w, 0.9 * s);
                suma(G + W.substr(0, 1) + "1.5" + W.substr(1), g, 0, w, 1.5 * s);
                suma(G + "+1.05Q" + W.substr(0, 1) + "1.5" + W.substr(1), g, 1.05, w, 1.5 * s);
            }
    }
    return c;
}

}   // namespace

TEST_F(CaminoPilarGirado, ElPilarGiradoSeDisenaEnLosEjesDeSuSeccion)
{
    calcula();
    const pilar_t *p = pilar(PILAR);
    ASSERT_NE(p, nullptr);
    const uint16_t t = (uint16_t)(obtramo_num_tramos(p) - 1);   // the top span
    const calc_tramo_t *ct = obtramo_calculo(p, t);
    ASSERT_NE(ct, nullptr);
    const uint16_t nh = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    ASSERT_EQ(nh, 4);   // G, Q, wind along X, wind along Y
    columna_t c;
    ASSERT_TRUE(columna(ct->nudo, ct->parte, nh, &c)) << "nudo " << ct->nudo << ", parte " << ct->parte;
    // the element as the job gives it: turned, x dimension along v, fixed ends
    EXPECT_NEAR(c.r.giro, GIRO, 1e-12);
    EXPECT_EQ(c.r.tipo, 'R');
    EXPECT_NEAR(c.r.b, BX, 1e-12);
    EXPECT_NEAR(c.r.h, BY, 1e-12);
    EXPECT_EQ(c.r.factEmpOrg, 1.0);
    EXPECT_EQ(c.r.factEmpExt, 1.0);
    EXPECT_EQ(c.r.modulo_balasto_base, 0.0);
    for (uint16_t k : c.codigos)   // end loads are the nodes'; no load along the span
        EXPECT_TRUE(k == 0x208 || (k >= 0x202 && k <= 0x20C)) << std::hex << k;

    FILE *fd = lc_fopen(DES, "rb", "camino_pilar_girado", __LINE__);
    FILE *fe = lc_fopen(EHP, "rb", "camino_pilar_girado", __LINE__);
    std::vector<double> ehp0(6u * nh), ehp1(6u * nh);
    ASSERT_TRUE(fr_lee_valores_punto(nh, 0, 6, ct->numPuntosEsf, ct->posEsfuerzos, ehp0.data(), fe));
    ASSERT_TRUE(fr_lee_valores_punto(nh, (uint16_t)(ct->numPuntosEsf - 1), 6, ct->numPuntosEsf, ct->posEsfuerzos,
                                     ehp1.data(), fe));
    std::vector<seis_t> pie, cabeza;
    for (uint16_t h = 0; h < nh; h++) {
        SCOPED_TRACE(h);
        std::vector<double> u(numVar_);
        for (uint32_t g = 1; g <= numVar_; g++) u[g - 1] = fr_lee_desplazamiento(h, nh, numVar_, (int32_t)g, fd, 0, 0, 1);
        double fo[6], fx[6];
        acciones_a_mano(c, h, u, fo, fx);
        pie.push_back(guardados(fo, -1.0));
        cabeza.push_back(guardados(fx, 1.0));
        double escala = 0;
        for (int k = 0; k < 6; k++) escala = std::max({escala, std::fabs(pie[h].v[k]), std::fabs(cabeza[h].v[k])});
        for (int k = 0; k < 6; k++) {
            EXPECT_NEAR(ehp0[6u * h + k], pie[h].v[k], 1e-6 * escala) << "pie, valor " << k;
            EXPECT_NEAR(ehp1[6u * h + k], cabeza[h].v[k], 1e-6 * escala) << "cabeza, valor " << k;
        }
        // a wind bends the turned column about both of its axes
        if (h >= 2) {
            EXPECT_GT(std::min(std::fabs(pie[h].v[4]), std::fabs(pie[h].v[5])), 0.05 * escala);
        }
    }
    lc_fclose(fe);
    lc_fclose(fd);

    // the hand combinations at the foot and the head
    std::vector<combinacion_t> mano = persistentes(pie), sup = persistentes(cabeza);
    mano.insert(mano.end(), sup.begin(), sup.end());
    dmater_lee_datmater(vdefObra.normaHorm, 1);
    const serie_diametros_t *barras = dmater_serie_diametros_acero(obra_indice_acero_barras_pilares(&vdefObra));
    const serie_diametros_t *estribos = dmater_serie_diametros_acero(obra_indice_acero_estr_pilares(&vdefObra));
    ASSERT_TRUE(barras != nullptr && estribos != nullptr);
    const planta_pilar_t *pl = obtramo_planta_pilar(p, t);
    ASSERT_NEAR(descpiez_hdim_x(pl->pieza), BX, 1e-9);
    ASSERT_NEAR(descpiez_hdim_y(pl->pieza), BY, 1e-9);
    uint16_t indHorm = 0, indAcero = 0, indHorSup = 0;
    dimenpil_materiales_tramo(&vdefObra, p, t, &indHorm, &indAcero, &indHorSup);
    double Lx, Ly, L;
    obtramo_longitudes_pandeo(&vdefObra, p, t, &Lx, &Ly, &L);
    EXPECT_LT(std::max(Lx, Ly) * std::sqrt(12.0) / BX, 35.0);   // no second order

    const tramo_result_t *r = obtramo_resultado(p, t);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->insuficiente);
    EXPECT_EQ(r->tipoPil, DESCPIEZ_HORMIGON_RECTANGULAR);
    // the design forces: the moments' magnitudes; when both are below the
    // minimum eccentricity max(2 cm, b / 20) of their dimension, the moment
    // across the thinner one raised to it (EHE-08 42.2.1)
    auto resiste = [&](const pos_barras_t *pos, double N, double Mx, double My) {
        Mx = std::fabs(Mx), My = std::fabs(My);
        const double ex = std::max(0.02, BX / 20), ey = std::max(0.02, BY / 20), n = std::fabs(N);
        if (Mx < n * ex && My < n * ey) Mx = n * ex;   // across the thinner x dimension
        return armpilar_seccion_resiste(N, Mx, My, indHorm, indAcero, pl, pos, NULL, NULL, NULL, NULL, NULL, NULL,
                                        NULL) != 0;
    };
    // the least four corner bars that carry every combination, the forces
    // as stored or with Mx and My exchanged
    auto menor = [&](bool cambiados) {
        for (BYTE i = 0; i < barras->numDiams; i++) {
            tramo_result_t tr = *r;
            tr.rr.esq.numBarras = 4, tr.rr.esq.indDiam = i;
            tr.rr.caraX.numBarras = tr.rr.caraY.numBarras = 0;
            pos_barras_t pos{};
            armpilar_posicion_barras(pl, &tr, barras, estribos, NULL,
                                     vdefObra.datosRes.opcPil->recubrimiento_geometrico_estribos, FALSO, &pos);
            bool todas = true;
            for (const combinacion_t &k : mano)
                todas = todas && (cambiados ? resiste(&pos, k.N, k.My, k.Mx) : resiste(&pos, k.N, k.Mx, k.My));
            sechorm_libera_pos_barras(&pos);
            if (todas) return barras->diam[i].diametro_mm;
        }
        return -1.0;
    };
    // KONDRA's bars are the hand design's: four corners of 16 mm (the 14 mm
    // ones fail combinations, and 16 mm is also the code's minimum 2 x 0.05
    // Ac fcd / fyd = 6.47 cm2 of this concrete and steel), no face bars
    ASSERT_NEAR(DatMater.hormigon[indHorm].fck, 254.84, 0.01);
    ASSERT_NEAR(DatMater.acero[indAcero].fyk, 4077.47, 0.01);
    const double minimo = 2 * 0.05 * BX * BY * 1e4 * (0.9 * 254.84 / 1.5) / (4077.47 / 1.15);   // cm2
    EXPECT_NEAR(minimo, 6.47, 0.01);
    EXPECT_LT(4 * M_PI * 1.4 * 1.4 / 4, minimo);
    EXPECT_EQ(r->rr.esq.numBarras, 4);
    EXPECT_EQ(barras->diam[r->rr.esq.indDiam].diametro_mm, 16.0);
    EXPECT_EQ(r->rr.caraX.numBarras + r->rr.caraY.numBarras, 0);
    EXPECT_EQ(menor(false), 16.0);
    // read across the wrong dimensions the section would seem to need 12 mm
    EXPECT_EQ(menor(true), 12.0);
}
