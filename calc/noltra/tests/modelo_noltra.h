// modelo_noltra.h - a small model of the solver folder for the tests of the
// renumbering step, its records built byte by byte from their layouts:
//
//   ELEMENTO.PRV  0 a null record (no stiffness), 1..3 floor parts at x =
//                 10, 11, 12, 4 use 0 of substructure 1 moved by (0, 1000,
//                 0), 5 a floor part at x = 13, 6 use 1 moved by (0, 2000,
//                 0), 7 a floor part at x = 14
//   ELEMENTO.SST  substructure 1: ten floor parts at x = 100 .. 109
//   PARAMETR.PRV  NumVar 90, two hypotheses, 8 records, one substructure
//   PARAMETR.SST  NumVar 60, 3 external variables, 10 records, 2 uses
//   NODFIJOS.PRV, COACC.PRV   fixed DOFs 1, 2 and 90, zero values
//
// Header only; the fields are the tests' to change before escribe().
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "velkfrnt.h"

struct ModeloNoltra {
    static std::string parte(double x, double y = 0.0, int32_t gdl = 1)
    {
        std::string s = u16(3) + u32(gdl) + u32(gdl + 1) + u32(gdl + 2) + u16(0) + u16(0xFE04) + u16(0);
        return s + f64(x) + f64(y) + f64(0.0) + u16(0);
    }
    static std::string nulo(uint16_t numhip = 2)
    {
        std::string s = u16(3) + u32(1) + u32(2) + u32(3) + u16(0) + u16(0x0000);
        for (uint16_t h = 0; h < numhip; h++) s += u16(0);
        return s;
    }
    // A use: code 0xFFFD when moved (by dy along y), else 0xFFFE.
    static std::string uso(uint16_t sst, uint16_t n, double dy, bool movido = true, uint32_t numVarTotal = 60,
                           uint16_t numhip = 2)
    {
        std::string s = u16(3) + u32(4) + u32(5) + u32(6) + u16(0) + u16(movido ? 0xFFFD : 0xFFFE);
        s += u16(sst) + u32(numVarTotal) + u16(n) + u16(0);
        for (uint16_t h = 0; h < numhip; h++) s += f64(1.0);
        return movido ? s + f64(0.0) + f64(dy) + f64(0.0) : s;
    }
    // An explicit-matrix record of nevab variables with a load row a
    // hypothesis (nevab 60: 15,850 bytes).
    static std::string matrices(uint16_t nevab, uint16_t numhip = 2)
    {
        std::string s = u16(nevab);
        for (uint16_t i = 0; i < nevab; i++) s += u32(1u + i);
        s += u16(0) + u16(0xFFFF);
        for (int i = 0; i < nevab * (nevab + 1) / 2; i++) s += f64(i == 0 ? 1.0 : 0.0);
        for (uint16_t h = 0; h < numhip; h++) {
            s += u16(0xFFFF);
            for (uint16_t i = 0; i < nevab; i++) s += f64(0.0);
        }
        return s;
    }

    std::vector<std::string> prv = {nulo(),           parte(10), parte(11), parte(12), uso(1, 0, 1000.0),
                                    parte(13),        uso(1, 1, 2000.0), parte(14)};
    std::vector<std::string> sst = [] {
        std::vector<std::string> v;
        for (int i = 0; i < 10; i++) v.push_back(parte(100.0 + i));
        return v;
    }();
    std::string cola;                 // bytes after the last record of ELEMENTO.PRV
    uint32_t numVar = 90;
    int64_t numElem = -1;             // -1: the records' count
    uint16_t numHip = 2;
    uint16_t numSST = 1;
    uint32_t sstNumVar = 60;
    uint16_t sstExternas = 3;
    uint16_t sstUsos = 2;
    uint16_t sstNumHip = 2;
    std::vector<int32_t> fijos = {1, 2, 90};
    int64_t numGdlFijos = -1;         // -1: the list's count
    int64_t valoresCoacc = -1;        // -1: fixed DOFs x hypotheses

    // Writes the files into the drive's FRONT/ folder (the test's drive).
    void escribe(const std::filesystem::path &front) const
    {
        std::filesystem::create_directories(front);
        std::string e;
        for (const std::string &r : prv) e += r;
        UnidadPrueba::escribe(front / "ELEMENTO.PRV", e + cola);
        std::string s;
        for (const std::string &r : sst) s += r;
        if (numSST > 0) UnidadPrueba::escribe(front / "ELEMENTO.SST", s);
        std::string f, c;
        for (int32_t g : fijos) f += u32((uint32_t)g);
        const int64_t nf = numGdlFijos >= 0 ? numGdlFijos : (int64_t)fijos.size();
        const int64_t nc = valoresCoacc >= 0 ? valoresCoacc : nf * numHip;
        for (int64_t i = 0; i < nc; i++) c += f64(0.0);
        UnidadPrueba::escribe(front / "NODFIJOS.PRV", f);
        UnidadPrueba::escribe(front / "COACC.PRV", c);

        front_t p{};
        p.NumVar = numVar;
        p.NumElem = numElem >= 0 ? (uint32_t)numElem : (uint32_t)prv.size();
        p.NumHip = numHip;
        p.NumGdlFijos = (uint16_t)nf;
        p.MaxNevab = 3;
        p.campo_byte_1 = 8;
        p.NumSubEstructuras = numSST;
        p.pathEsfuerzos = (char *)"C:\\OBRAS\\A.TMP\\A.EHP";
        fr_graba_param(&p, CIERTO, NULL);
        if (numSST == 0) return;
        fr_abre_param_sst(FALSO);
        for (uint16_t i = 0; i < numSST; i++) {
            front_t r{};
            fr_inic_param_sst(&r, 109, 1);
            r.NumVar = sstNumVar;
            r.NumElem = (uint32_t)sst.size();
            r.NumHip = sstNumHip;
            r.NumVarExternas = sstExternas;
            r.numUsos = sstUsos;
            fr_graba_param_sst(i, &r);
        }
        fr_cierra_param_sst();
    }
};
