// modelo_prueba - the test side of GALEND's program tests, on the step
// frame: writes a small solver model for the test drive's job (with as many
// static hypotheses as the job has) and checks GALEND's files against the
// closed form afterwards, through the suite's readers.
//
//     modelo_prueba JOB /PORTICO     the fixed-base portal: columns 3 m at
//                                    x = 0 and 5, beam 0.30 x 0.50; in
//                                    hypothesis h a force h + 1 along X at
//                                    the floor and 10 t on each head (the
//                                    first hypothesis' the mass); for the
//                                    job's modes two more unloaded portals
//                                    and its seismic record
//     modelo_prueba JOB /MECANISMO   the same without the beam and with a
//                                    floor part no column holds
//     modelo_prueba JOB /CALCULADA   the job made a calculated one, as the
//                                    pre-processor leaves it
//     modelo_prueba JOB /COMPRUEBA   DES, EHP, PARAMETR.FRT and the job's
//                                    stability results and participation
//                                    checked
//     modelo_prueba JOB /OTROS_MODOS PARAMETR.FRT's seismic record asking
//                                    6 modes
//     modelo_prueba JOB /SUBESTRUCTURA  the portal with its left column
//                                    as a sub-structure of two halves
//     modelo_prueba JOB /COMPRUEBA_SST  its DES, DSS and matrix file
//     modelo_prueba JOB /DANYA CAMPO VALOR  PARAMETR.FRT with NUMVAR,
//                                    MAXNEVAB or NUMESFUERZOS made VALOR,
//                                    or (SIN_SISMO) its seismic record
//                                    dropped and TipoFront left 1
// Prints "modelo: bien" or lines "FALLO: ...".
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "datcalc.h"
#include "elemento.h"
#include "esfpil.h"
#include "estab.h"
#include "frbahinc.h"
#include "frelems.h"
#include "frlocel.h"
#include "frparte.h"
#include "frpilar.h"
#include "acciones.h"
#include "galend.h"
#include "grabamod.h"
#include "velkdir.h"
#include "obra.h"
#include "obrapath.h"
#include "paso.h"
#include "prueba_ejemplo_calculado.h"
#include "velkbin.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkstr.h"

#define MODULO_FUENTE "modelo_prueba"

namespace {

const paso_programa_t s_programa = {"modelo_prueba", 0};
const double E = 3e6, NU = 0.2, H_ = 3, L_ = 5, P_ = -10, B = 0.3;   // P up the Z axis
int s_fallos = 0;

void falla(const char *texto, double a, double b)
{
    printf("FALLO: %s: %.12g, no %.12g\n", texto, a, b);
    s_fallos++;
}
void compara(const char *texto, double a, double b, double tol)
{
    if (!(std::fabs(a - b) <= tol * std::fabs(b))) falla(texto, a, b);
}

struct modelo_t {
    FILE *f;
    uint16_t F;
    std::vector<elemento_pos_t> pos;
    uint32_t numEsf = 0;
    void graba(vars_locel_t *v, datos_elem_t *d)
    {
        elemento_pos_t p{};
        if (!elemento_graba_registro(f, v, d, F, CIERTO, &p)) paso_fracasa(paso_actual(), "registro rechazado");
        p.ielem_front = (uint32_t)pos.size();
        pos.push_back(p);
        locel_libera(v);
    }
    // from z0 to z1 (0 and H_ by default); its head's loads when cargas
    void pilar(double x, uint32_t pOrg, uint32_t nOrg, uint32_t pExt, uint32_t nExt, double z0 = 0, double z1 = H_,
               BOOL cargas = CIERTO)
    {
        frpilar_t r{};
        r.tipo = 'R';
        r.xorg = r.xext = x, r.zorg = z0, r.zext = z1, r.L_global = z1 - z0;
        r.E = E, r.nu = NU, r.factFlex = 1, r.factTor = 1, r.factAxil = 1000, r.def_a_cort = 'N';
        r.factEmpOrg = r.factEmpExt = 1, r.b = B, r.h = B;
        vars_locel_t *v = locel_crea();
        for (auto [p, n] : {std::pair{pOrg, nOrg}, std::pair{pExt, nExt}})
            for (int32_t g : {(int32_t)(3 * p - 2), (int32_t)(3 * p - 1), (int32_t)(3 * n - 2), (int32_t)(3 * n - 1),
                              (int32_t)(3 * n), (int32_t)(3 * p)})
                fr_vars_anyade_gdl(v, g);
        std::vector<fr_carga_t> c(F);
        for (uint16_t h = 0; h < F; h++) {
            c[h] = fr_carga_t{};
            // the first hypothesis' weight is the seismic mass
            c[h].hip = h, c[h].coefPerm = h == 0 ? 1 : 0, c[h].codigo = 0x203, c[h].num_valores = 3, c[h].valores[0] = P_;
        }
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PILAR), d.registro = &r;
        d.num_cargas = cargas ? F : 0, d.datosCargas = cargas ? c.data() : NULL;
        d.num_puntos_esf = 3, d.pos_primer_esf = (int32_t)numEsf;
        numEsf += 18;
        graba(v, &d);
    }
    void barra(uint32_t nOrg, uint32_t nExt, uint32_t parte)
    {
        bahorzinc_t r{};
        r.tipo = 'R';
        r.zorg = r.zext = H_, r.xext = L_;
        r.E = E, r.nu = NU, r.factRigidez = 1, r.factTor = 1, r.def_a_cort = 'S';
        r.aplicar_empotramientos_a_matriz_rigidez = 'S', r.EmpOrg = r.EmpExt = 1;
        r.b = 0.3, r.h = 0.5, r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = 0.15;
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)nOrg);
        fr_vars_anyade_nudo(v, (int32_t)nExt);
        fr_vars_anyade_nudo(v, (int32_t)parte);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC), d.registro = &r;
        graba(v, &d);
    }
    void parte(uint32_t n, double z, double escala)
    {
        frparte_t r{0, 0, z};
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)n);
        std::vector<fr_carga_t> c(F);
        for (uint16_t h = 0; h < F; h++) {
            c[h] = fr_carga_t{};
            c[h].hip = h, c[h].coefPerm = 0, c[h].codigo = FRPARTE_FUERZA_X, c[h].num_valores = 2;
            c[h].valores[0] = escala * (h + 1);
        }
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PARTE), d.registro = &r;
        d.num_cargas = F, d.datosCargas = c.data();
        graba(v, &d);
    }
};

void graba_sismo(const void *sismo, FILE *f) { datsismo_graba((const datsismo_t *)sismo, f); }

// One locality of the NCSE-94 table: ab 0.14, K 1.
const char s_tabla_ncse[] = "0\r\n1\r\n1 Almeria\r\n0.14\t1.0\tAdra\r\n";

// The portal (or the mechanism) into the renumbering step's files, with
// the job's seismic record; for the job's modes two more portals like it,
// unloaded and apart (each floor three dynamic freedoms).
// With sub, the left column is a sub-structure of two half columns (own
// numbers: 1, 2 its foot's part and node, 3, 4 its head's, 5, 6 its
// middle's, interior), used once on the portal's numbers 1, 2, 4, 5.
void escribe(obra_t *o, uint16_t F, BOOL mecanismo, BOOL sub = FALSO)
{
    modelo_t m{lc_fopen(ELEM_FICH_DAT, "wb", MODULO_FUENTE, __LINE__), F, {}};
    // numbers: 1 base part, 2 and 3 foot nodes, 4 floor part, 5 and 6 head
    // nodes, 7 a loose part; portal k (1, 2) from 8 + 5 (k - 1): its floor
    // part, two foot nodes, two head nodes
    if (sub) {
        modelo_t ms{lc_fopen(ELEM_FICH_SST, "wb", MODULO_FUENTE, __LINE__), F, {}};
        ms.pilar(0, 1, 2, 5, 6, 0, H_ / 2, FALSO);
        ms.pilar(0, 5, 6, 3, 4, H_ / 2, H_);
        lc_fclose(ms.f);
        front_t r{};
        fr_inic_param_sst(&r, 109, 1);
        r.NumVar = 18, r.NumElem = 2, r.NumHip = F, r.MaxNevab = 12, r.NumVarExternas = 12, r.numUsos = 1;
        r.NumEsfuerzos = ms.numEsf, r.MaxEsfuerzos = 18;
        fr_abre_param_sst(FALSO);
        fr_graba_param_sst(0, &r);
        fr_cierra_param_sst();
        lc_fclose(lc_fopen("/usr/VELK/FRONT/NODFIJOS.SST", "wb", MODULO_FUENTE, __LINE__));
        lc_fclose(lc_fopen("/usr/VELK/FRONT/COACC.SST", "wb", MODULO_FUENTE, __LINE__));
        vars_locel_t *v = locel_crea();
        for (int32_t n : {1, 2, 4, 5}) fr_vars_anyade_nudo(v, n);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_USO_SST;
        d.usoSST.sst = 1, d.usoSST.NumVarTotal = 18, d.usoSST.uso = 0, d.usoSST.tipo = SST_PANTALLA;
        for (uint16_t h = 0; h < F; h++) d.usoSST.coef[h] = 1;
        m.graba(v, &d);
    } else {
        m.pilar(0, 1, 2, 4, 5);
    }
    m.pilar(L_, 1, 3, 4, 6);
    if (!mecanismo) m.barra(5, 6, 4);
    m.parte(4, H_, 1.0);
    if (mecanismo) m.parte(7, 2 * H_, 1.0);
    const uint32_t portales = o->datosCalc != NULL && o->datosCalc->numModos > 3 ? (o->datosCalc->numModos + 2) / 3 - 1 : 0;
    std::vector<int32_t> fijos;
    for (int32_t g = 1; g <= 9; g++) fijos.push_back(g);
    uint32_t numero = 7;
    for (uint32_t k = 0; k < portales && !mecanismo; k++) {
        const uint32_t b = 8 + 5 * k;
        m.pilar(0, 1, b + 1, b, b + 3);
        m.pilar(L_, 1, b + 2, b, b + 4);
        m.barra(b + 3, b + 4, b);
        for (uint32_t n : {b + 1, b + 2})
            for (int32_t g = (int32_t)(3 * n - 2); g <= (int32_t)(3 * n); g++) fijos.push_back(g);
        numero = b + 4;
    }
    lc_fclose(m.f);
    FILE *f = lc_fopen(GAL_FICH_NODFIJOS, "wb", MODULO_FUENTE, __LINE__);
    for (int32_t g : fijos) bin_graba_long(g, f);
    lc_fclose(f);
    f = lc_fopen(GAL_FICH_COACC, "wb", MODULO_FUENTE, __LINE__);
    for (size_t i = 0; i < fijos.size() * F; i++) bin_graba_double(0.0, f);
    lc_fclose(f);
    vdir_crea_ruta("/usr/VELK/CONFIG/NCSE94.LCS", FALSO);
    f = lc_fopen("/usr/VELK/CONFIG/NCSE94.LCS", "wb", MODULO_FUENTE, __LINE__);
    lc_fwrite(s_tabla_ncse, 1, strlen(s_tabla_ncse), f, MODULO_FUENTE, __LINE__);
    lc_fclose(f);
    front_t p{};
    p.NumVar = 3 * numero;
    p.NumElem = (uint32_t)m.pos.size();
    p.NumHip = F, p.NumGdlFijos = (uint16_t)fijos.size(), p.MaxNevab = 12, p.campo_byte_1 = 8;
    p.NumEsfuerzos = m.numEsf, p.MaxEsfuerzos = 18;
    p.NumVarDinam = (uint16_t)(3 * (portales + 1));
    p.NumSubEstructuras = sub ? 1 : 0;
    p.sismo = o->sismo;
    p.TipoFront = o->sismo != NULL ? 1 : 0;
    fr_graba_param(&p, FALSO, graba_sismo);
    fr_graba_param(&p, CIERTO, graba_sismo);
    p.sismo = NULL;
    p.TipoFront = 0;
    fr_libera_front(&p, NULL);
}

void comprueba(obra_t *o, uint16_t F)
{
    const double Ic = B * B * B * B / 12, Ib = 0.3 * 0.125 / 12, G = E / (2 * (1 + NU));
    const double fi = 12 * E * Ib / (G * (5.0 / 6.0) * 0.15 * L_ * L_);
    const double a = E * Ic / H_, b = E * Ib / L_ / (1 + fi);
    const double d1 = H_ * H_ * (2 * a + 3 * b) / (12 * a * (a + 6 * b)) + 0.5 * H_ / (G * (5.0 / 6.0) * B * B);
    char *des = opath_fichero_obra_tmp(o->nombre, ".DES");
    front_t p{};
    fr_lee_front(&p, FALSO, mod_lee_sismo);
    FILE *f = lc_fopen(des, "rb", MODULO_FUENTE, __LINE__);
    for (uint16_t h = 0; h < F; h++) {
        BOOL leido = FALSO;
        compara("desplome", fr_lee_desplazamiento(h, F, p.NumVar, 10, f, 0, 0, 1, &leido), d1 * (h + 1), 1e-5);
        if (!leido) falla("DES ilegible", 0, 1);
    }
    lc_fclose(f);
    // the files are laid out over every front hypothesis, the modal ones too
    const uint16_t total = obcmb_numHipFrontTotal(o->datosCalc);
    f = esfpil_abre_fichero_esfuerzos(o->nombre);
    for (uint16_t h = 0; h < F; h++) {
        double N[2], Mx, My, Qx, Qy, T;
        for (int c = 0; c < 2; c++) {
            esfpil_lee_esfuerzos_punto(18 * c, 1, h, 1.0, 3, total, &N[c], &Mx, &My, &Qx, &Qy, &T, f);
            compara("cortante del pilar", std::fabs(Qx), 0.5 * (h + 1), 1e-9);
        }
        // the heads' loads in compression; the overturning couple cancels
        compara("axiles de los dos pilares", N[0] + N[1], -2 * P_, 1e-9);
    }
    lc_fclose(f);
    // the modes: the portals' sway among the periods, their participation in the job
    const datosCalc_t *dc = o->datosCalc;
    if (dc != NULL && dc->numModos > 0) {
        if (!dc->coefParticipacion_calculados || dc->coefParticipacion == NULL) {
            falla("la obra sin participacion modal", 0, 1);
        } else {
            const double masa = 2 * -P_ / 9.81, T = 2 * M_PI * std::sqrt(masa * d1);
            double mejor = HUGE_VAL, sumaMx = 0;
            for (uint16_t q = 0; q < dc->numModos; q++) {
                mejor = std::min(mejor, std::fabs(dc->coefParticipacion->datos_modo[q].periodo - T));
                sumaMx += dc->coefParticipacion->datos_modo[q].Mx;
            }
            compara("periodo del portico", T + mejor, T, 1e-5);   // the columns' axial give
            compara("masa movilizada en X", sumaMx, 1.0, 1e-9);
        }
    }
    if (p.pathDesplazamientos == NULL || strcmp(p.pathDesplazamientos, des) != 0) falla("PARAMETR.FRT sin DES", 0, 1);
    if (p.pathEsfuerzos == NULL || strstr(p.pathEsfuerzos, ".EHP") == NULL) falla("PARAMETR.FRT sin EHP", 0, 1);
    if (dc != NULL && dc->numModos > 0 && p.sismo == NULL) falla("PARAMETR.FRT sin el sismo", 0, 1);
    fr_libera_front(&p, mod_destruye_sismo);
    const estab_global_t *e = o->datosCalc != NULL ? o->datosCalc->estab_global : NULL;
    if (e != NULL && e->numHipotesisGravitatoria > 0 && e->numHipotesisViento > 0) {
        if (!e->hay_resultados) falla("la obra sin resultados de estabilidad", 0, 1);
        else compara("momento de vuelco", e->momentos.viento[0], (e->hipViento[0] + 1) * H_, 1e-9);
    }
    cad_libera(des);
}

// The portal with its left column as a sub-structure: the same sway in
// DES, and DSS (named by PARAMETR.FRT) holding the use's externals as DES
// does and its middle between the foot and the head.
void comprueba_sst(obra_t *o, uint16_t F)
{
    const double Ic = B * B * B * B / 12, Ib = 0.3 * 0.125 / 12, G = E / (2 * (1 + NU));
    const double fi = 12 * E * Ib / (G * (5.0 / 6.0) * 0.15 * L_ * L_);
    const double a = E * Ic / H_, b = E * Ib / L_ / (1 + fi);
    const double d1 = H_ * H_ * (2 * a + 3 * b) / (12 * a * (a + 6 * b)) + 0.5 * H_ / (G * (5.0 / 6.0) * B * B);
    char *des = opath_fichero_obra_tmp(o->nombre, ".DES");
    char *dss = opath_fichero_obra_tmp(o->nombre, ".DSS");
    front_t p{};
    fr_lee_front(&p, FALSO, mod_lee_sismo);
    if (p.pathDesplazamientosSST == NULL || strcmp(p.pathDesplazamientosSST, dss) != 0) falla("PARAMETR.FRT sin DSS", 0, 1);
    const uint16_t total = obcmb_numHipFrontTotal(o->datosCalc);
    FILE *f = lc_fopen(des, "rb", MODULO_FUENTE, __LINE__), *fs = lc_fopen(dss, "rb", MODULO_FUENTE, __LINE__);
    for (uint16_t h = 0; h < F; h++) {
        BOOL l1 = FALSO, l2 = FALSO, l3 = FALSO;
        const double u = fr_lee_desplazamiento(h, total, p.NumVar, 10, f, 0, 0, 1, &l1);
        compara("desplome", u, d1 * (h + 1), 1e-5);
        compara("cabeza en DSS", fr_lee_desplazamiento(h, total, 18, 7, fs, 0, 0, 1, &l2), u, 1e-12);
        const double medio = fr_lee_desplazamiento(h, total, 18, 13, fs, 0, 0, 1, &l3);
        if (!(medio > 0 && medio < u)) falla("el centro del pilar en DSS", medio, u);
        if (!l1 || !l2 || !l3) falla("DES o DSS ilegible", 0, 1);
    }
    lc_fclose(f);
    lc_fclose(fs);
    f = lc_fopen("/usr/VELK/FRONT/MATRICES.SST", "rb", MODULO_FUENTE, __LINE__);
    char cab[8] = {0};
    if (fread(cab, 1, 8, f) != 8 || memcmp(cab, "SST", 3) != 0 || memcmp(cab + 5, "SST", 3) != 0)
        falla("MATRICES.SST sin su cabecera", 0, 1);
    lc_fclose(f);
    fr_libera_front(&p, mod_destruye_sismo);
    cad_libera(des);
    cad_libera(dss);
}

// PARAMETR.FRT's seismic record made to ask 6 modes (the job keeps its own).
void otros_modos(void)
{
    front_t p{};
    fr_lee_front(&p, FALSO, mod_lee_sismo);
    datsismo_t *r = (datsismo_t *)p.sismo;
    if (r == NULL || r->sismo != SIS_NCSE94) paso_fracasa(paso_actual(), "PARAMETR.FRT sin el sismo NCSE-94");
    r->sismo_NCSE.numModos = 6;
    fr_graba_param(&p, FALSO, graba_sismo);
    fr_libera_front(&p, mod_destruye_sismo);
}

// PARAMETR.FRT damaged as a foreign or broken writer would leave it.
void danya(const char *campo, const char *valor)
{
    front_t p{};
    fr_lee_front(&p, FALSO, mod_lee_sismo);
    const uint32_t v = (uint32_t)strtoul(valor, NULL, 0);
    const BOOL sin_sismo = strcmp(campo, "SIN_SISMO") == 0;
    if (strcmp(campo, "NUMVAR") == 0) p.NumVar = v;
    else if (strcmp(campo, "MAXNEVAB") == 0) p.MaxNevab = (uint16_t)v;
    else if (strcmp(campo, "NUMESFUERZOS") == 0) p.NumEsfuerzos = v;
    else if (!sin_sismo) paso_fracasa(paso_actual(), "Campo desconocido %s", campo);
    if (sin_sismo) {
        if (p.sismo != NULL) mod_destruye_sismo(&p.sismo);
        p.TipoFront = 0;   // written so, then made 1 in the file
    }
    fr_graba_param(&p, FALSO, graba_sismo);
    // TipoFront: after the 35 bytes of counts, the two paths with the
    // global count between them, the seismic flag and two counts
    auto bytes_ruta = [](const char *r) { return r != NULL ? (long)strlen(r) + 2 : 1L; };
    const long tipo = 35 + bytes_ruta(p.pathEsfuerzos) + 4 + bytes_ruta(p.pathEsfGlobales) + 1 + 4;
    fr_libera_front(&p, mod_destruye_sismo);
    if (sin_sismo) {
        FILE *f = lc_fopen(FR_FICH_PARAMETR_FRT, "r+b", MODULO_FUENTE, __LINE__);
        lc_fseek(f, (int32_t)tipo, SEEK_SET);
        bin_graba_byte(FR_ESTRUCTURA_MODAL_ESPECTRAL, f);
        lc_fclose(f);
    }
}

int trabajo(paso_t *paso)
{
    const char *orden = paso->argc > 2 ? paso->argv[2] : "";
    if (strcmp(orden, "/CALCULADA") == 0) {
        const BOOL bien = prueba_calcula_ejemplo(paso->argv[1], [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{};
        });
        printf(bien ? "modelo: bien\n" : "FALLO: la obra no se lee\n");
        return bien ? PASO_FIN_BIEN : PASO_FIN_ERROR;
    }
    obra_t *o = paso_lee_obra(paso);
    const uint16_t F = o->datosCalc != NULL && o->datosCalc->numHipotesisFrontEstaticas > 0
                           ? o->datosCalc->numHipotesisFrontEstaticas
                           : 1;
    if (strcmp(orden, "/PORTICO") == 0) escribe(o, F, FALSO);
    else if (strcmp(orden, "/MECANISMO") == 0) escribe(o, F, CIERTO);
    else if (strcmp(orden, "/COMPRUEBA") == 0) comprueba(o, F);
    else if (strcmp(orden, "/SUBESTRUCTURA") == 0) escribe(o, F, FALSO, CIERTO);
    else if (strcmp(orden, "/COMPRUEBA_SST") == 0) comprueba_sst(o, F);
    else if (strcmp(orden, "/OTROS_MODOS") == 0) otros_modos();
    else if (strcmp(orden, "/DANYA") == 0 && paso->argc > 4) danya(paso->argv[3], paso->argv[4]);
    else paso_fracasa(paso, "Orden desconocida %s", orden);
    printf(s_fallos ? "modelo: %d fallos\n" : "modelo: bien\n", s_fallos);
    fflush(stdout);
    return s_fallos ? PASO_FIN_ERROR : PASO_FIN_BIEN;
}

}   // namespace

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, trabajo); }
