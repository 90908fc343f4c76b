// prueba_graba_prulos.h - a writer of the slab hand-over PRULOS.TMP for
// tests, written from the file's grammar alone: records in, the text the
// slab model program reads out (CRLF lines, "C" numbers).  The records'
// defaults make a sound file of one group, one solid mesh and one
// calculated slab with one hypothesis; a test changes what it is about.
// No program links it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Flattens a tree of plain records into one text: a job holds groups, a group meshes, a mesh its
// limits and slabs, a slab its contours, nodes and loads by hypothesis. The writer walks the tree
// from the top, and its order of lines is the grammar. Counts come from the vectors unless a text
// field overrides them, so a test can make a count disagree with the records behind it. Each
// mesh's slabs are walked twice, first for geometry and then for the loads of the calculated ones.
struct pgp_punto_t {
    double x = 0, y = 0;
    char tipoLado = 'E';
    double CoefEmp = 0;
};
typedef std::vector<pgp_punto_t> pgp_contorno_t;

struct pgp_nudo_t {
    double x = 0, y = 0;
    unsigned long long nudo = 0;
    double xNudo = 0, yNudo = 0;
    // Written side by side with no separator, as "NN" by default.
    char c1 = 'N', c2 = 'N';
};

struct pgp_carga_sup_t {
    double valor = 0;
    std::vector<std::vector<std::pair<double, double>>> contornos;
};

struct pgp_hip_t {
    std::vector<pgp_carga_sup_t> superficiales;
    // The writer indexes v[0] to v[4] unchecked, so an inner vector needs at least five numbers;
    // further ones are ignored. The point loads below need three in the same way.
    std::vector<std::vector<double>> lineales;   // valor, x1, y1, x2, y2
    std::vector<std::vector<double>> puntuales;  // valor, x, y
};

struct pgp_losa_t {
    // Only the value 1 selects the calculated layout; with another value the slab gets no load,
    // node or permanence lines.
    int es_de_la_malla = 1;
    std::vector<double> cargaSuperficial;   // one a hypothesis when calculated (empty: zeros)
    double canto = 0.25, desnivel = 0, CoefEmpContorno = 0;
    char tipo = 'L';
    double modulo_balasto = 0, capa_compresion = 0.05;
    std::vector<pgp_contorno_t> contornos{{{5, 5, 'E', 0}, {11, 5, 'E', 0}, {11, 11, 'E', 0}, {5, 11, 'E', 0}}};
    // A value of several lines carries its own CRLF between them, because only the last line end
    // is added on writing.
    std::string rectangular = "G";   // the line(s) after the first contour of a calculated 'L'
    std::vector<pgp_nudo_t> nudos;
    std::vector<pgp_hip_t> cargas;   // one a hypothesis (empty: all counts 0)
    std::string permanencia = "0.3";
    std::string parteLosa = "1";
};

struct pgp_malla_t {
    char Reti_o_Losa = 'L';
    double BaseX = 0, BaseY = 0, OrgX = -2, OrgY = -2, lenX = 0.5, lenY = 0.5;
    // Kept as text and written verbatim, so a test can put something other than a number here.
    std::string divX = "3", divY = "3";
    double alfa = 0, beta = 90, datoRet1 = 0.8, datoRet2 = 0.8;
    double Ef = 2800, fydNeg = 43478, fydPos = 43478, fcdHorm = 1667, fcOblicua = 500, fcvPunz = 20, fcvCort = 20;
    std::string indHorm = "0", indAceroPos = "0", indAceroNeg = "0";
    double RecubSup = -1, RecubInf = -1;
    std::string numLosas;                  // empty: the slabs' count
    // Not derived from losas: a test that adds a second calculated slab sets this to 2 as well, or
    // both this count and the job's total stay at 1.
    unsigned numdelosas_de_calculo = 1;
    std::vector<pgp_contorno_t> limites{{{1, 1}, {15, 1}, {15, 15}, {1, 15}}};
    std::vector<pgp_losa_t> losas{pgp_losa_t{}};
};

struct pgp_grupo_t {
    std::string nplantas;                  // empty: the levels' count
    std::vector<double> cotas{3.0};
    unsigned long nudosPorPlanta = 100;
    std::string numMallas;                 // empty: the meshes' count
    std::vector<pgp_malla_t> mallas{pgp_malla_t{}};
};

struct pgp_fichero_t {
    std::string primera = "EJEMPLO";
    unsigned idioma = 0, numModos = 0, D = 0, HD = 0;
    std::vector<std::string> hipotesis{"1"};   // each line: kind [coef+ coef-]
    std::string reales;                        // empty: one a line ("3 a b" two when both > 0)
    unsigned valor1 = 0, norma = 1, valor2 = 0;
    std::string nTotalLosas;                   // empty: the calculated slabs' count
    std::vector<pgp_grupo_t> grupos{pgp_grupo_t{}};
    std::string fin = "FIN";
};

namespace prueba_graba_prulos_detalle {
// Ten significant digits without trailing zeros: 3.0 gives "3", 0.05 gives "0.05", and 1e10 turns
// to exponent form, "1e+10". The decimal sign follows the C locale, which has to use a point
// because commas separate fields.
inline std::string num(double v)
{
    char b[64];
    snprintf(b, sizeof b, "%.10g", v);
    return b;
}
inline void ln(std::string &t, const std::string &s) { t += s + "\r\n"; }
}   // namespace prueba_graba_prulos_detalle

// The returned text already holds its CRLF ends, so storing it takes a binary mode file; text mode
// on Windows would turn each into CR CR LF.
inline std::string prueba_graba_prulos(const pgp_fichero_t &f)
{
    using namespace prueba_graba_prulos_detalle;
    std::string t;
    // Sets how many loads and load blocks each calculated slab gets, whatever the sizes of its own
    // vectors.
    const size_t F = f.hipotesis.size();
    unsigned reales = 0;
    for (const std::string &h : f.hipotesis) {
        double a = 0, b = 0;
        // "3 1.5 0.5" counts two and "3 1.5 0" one. A bare "3" also counts one, since sscanf then
        // reads fewer than two numbers. The test is for nonzero, so a negative coefficient counts
        // too.
        reales += (h[0] == '3' && sscanf(h.c_str(), "3 %lf %lf", &a, &b) == 2 && a != 0 && b != 0) ? 2 : 1;
    }
    ln(t, f.primera);
    ln(t, std::to_string(f.idioma));
    ln(t, std::to_string(F));
    ln(t, std::to_string(f.numModos));
    ln(t, f.reales.empty() ? std::to_string(reales) : f.reales);
    ln(t, std::to_string(f.D));
    ln(t, std::to_string(f.HD));
    for (const std::string &h : f.hipotesis) ln(t, h);
    ln(t, std::to_string(f.valor1));
    ln(t, std::to_string(f.norma));
    ln(t, std::to_string(f.valor2));
    // Summed from the declared counts of the meshes, not from the slabs' flags.
    unsigned calculadas = 0;
    for (const pgp_grupo_t &g : f.grupos)
        for (const pgp_malla_t &m : g.mallas) calculadas += m.numdelosas_de_calculo;
    ln(t, std::to_string(f.grupos.size()));
    ln(t, f.nTotalLosas.empty() ? std::to_string(calculadas) : f.nTotalLosas);
    for (const pgp_grupo_t &g : f.grupos) {
        ln(t, g.nplantas.empty() ? std::to_string(g.cotas.size()) : g.nplantas);
        for (double c : g.cotas) ln(t, num(c));
        ln(t, std::to_string(g.nudosPorPlanta));
        ln(t, g.numMallas.empty() ? std::to_string(g.mallas.size()) : g.numMallas);
        for (const pgp_malla_t &m : g.mallas) {
            ln(t, std::string(1, m.Reti_o_Losa));
            ln(t, num(m.BaseX) + " " + num(m.BaseY));
            ln(t, num(m.OrgX) + " " + num(m.OrgY));
            ln(t, num(m.lenX) + " " + m.divX);
            ln(t, num(m.lenY) + " " + m.divY);
            ln(t, num(m.alfa) + " " + num(m.beta));
            if (m.Reti_o_Losa == 'R') ln(t, num(m.datoRet1) + " " + num(m.datoRet2));
            for (double v : {m.Ef, m.fydNeg, m.fydPos, m.fcdHorm, m.fcOblicua}) ln(t, num(v));
            ln(t, num(m.fcvPunz) + " " + num(m.fcvCort));
            ln(t, m.indHorm);
            ln(t, m.indAceroPos);
            ln(t, m.indAceroNeg);
            ln(t, num(m.RecubSup));
            ln(t, num(m.RecubInf));
            ln(t, m.numLosas.empty() ? std::to_string(m.losas.size()) : m.numLosas);
            ln(t, std::to_string(m.numdelosas_de_calculo));
            ln(t, std::to_string(m.limites.size()));
            for (const pgp_contorno_t &c : m.limites) {
                ln(t, std::to_string(c.size()));
                for (const pgp_punto_t &q : c) ln(t, num(q.x) + "," + num(q.y));
            }
            for (const pgp_losa_t &l : m.losas) {
                ln(t, std::to_string(l.es_de_la_malla));
                // Missing values are padded with 0 and surplus ones dropped: with two hypotheses
                // and {1.5} the lines are 1.5 and 0.
                if (l.es_de_la_malla == 1)
                    for (size_t h = 0; h < F; h++) ln(t, num(h < l.cargaSuperficial.size() ? l.cargaSuperficial[h] : 0));
                ln(t, num(l.canto));
                ln(t, num(l.desnivel));
                ln(t, num(l.CoefEmpContorno));
                ln(t, std::string(1, l.tipo));
                // Depends on the mesh's letter, while the next line depends on the slab's own
                // letter and is written for uncalculated slabs too.
                if (l.es_de_la_malla == 1 && m.Reti_o_Losa == 'L') ln(t, num(l.modulo_balasto));
                if (l.tipo == 'R' || l.tipo == 'U') ln(t, num(l.capa_compresion));
                ln(t, std::to_string(l.contornos.size()));
                for (size_t c = 0; c < l.contornos.size(); c++) {
                    ln(t, std::to_string(l.contornos[c].size()));
                    for (const pgp_punto_t &q : l.contornos[c])
                        ln(t, num(q.x) + "," + num(q.y) + "," + std::string(1, q.tipoLado) + "," + num(q.CoefEmp));
                    // Falls between the points of the first contour and the point count of the
                    // second.
                    if (c == 0 && l.es_de_la_malla == 1 && l.tipo == 'L') ln(t, l.rectangular);
                }
                // A calculated slab without contours ends at its contour count of 0, with no node
                // count.
                if (l.es_de_la_malla == 1 && !l.contornos.empty()) {
                    ln(t, std::to_string(l.nudos.size()));
                    for (const pgp_nudo_t &n : l.nudos)
                        ln(t, num(n.x) + ", " + num(n.y) + ", " + std::to_string(n.nudo) + ", " + num(n.xNudo) + ", " +
                                  num(n.yNudo) + ", " + std::string(1, n.c1) + std::string(1, n.c2));
                }
            }
            // Loads start only after the geometry of the mesh's last slab. The skip below has to
            // mirror the condition on the node list, or the two passes would disagree on which
            // slabs are calculated.
            for (const pgp_losa_t &l : m.losas) {
                if (l.es_de_la_malla != 1 || l.contornos.empty()) continue;
                for (size_t h = 0; h < F; h++) {
                    const pgp_hip_t vacia;
                    // Both branches are const lvalues, so the reference binds without a copy. A
                    // hypothesis beyond the slab's list uses the empty record and writes three "0"
                    // lines.
                    const pgp_hip_t &c = h < l.cargas.size() ? l.cargas[h] : vacia;
                    ln(t, std::to_string(c.superficiales.size()));
                    for (const pgp_carga_sup_t &s : c.superficiales) {
                        ln(t, num(s.valor));
                        ln(t, std::to_string(s.contornos.size()));
                        for (const auto &ct : s.contornos) {
                            ln(t, std::to_string(ct.size()));
                            for (const auto &q : ct) ln(t, num(q.first) + "," + num(q.second));
                        }
                    }
                    ln(t, std::to_string(c.lineales.size()));
                    for (const auto &v : c.lineales)
                        ln(t, num(v[0]) + "," + num(v[1]) + "," + num(v[2]) + "," + num(v[3]) + "," + num(v[4]));
                    ln(t, std::to_string(c.puntuales.size()));
                    for (const auto &v : c.puntuales) ln(t, num(v[0]) + "," + num(v[1]) + "," + num(v[2]));
                }
                ln(t, l.permanencia);
                ln(t, "0");
                ln(t, "0");
                ln(t, l.parteLosa);
            }
        }
    }
    // An empty fin leaves the closing line out altogether instead of writing a blank one.
    if (!f.fin.empty()) ln(t, f.fin);
    return t;
}
