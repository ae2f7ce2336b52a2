// The recalculation steps that the lineshaft and torsion windows share.  Every step reads its
// values from the boxes (in U.S. units, converted from SI where the window shows SI) and writes
// its results back with their display patterns, so later steps use the values as shown.
#pragma once

class QLineEdit;

namespace vantrel {

struct ShaftBoxes {
    QLineEdit* length = nullptr;
    QLineEdit* diameter = nullptr;
    QLineEdit* shearModulus = nullptr;
    QLineEdit* polarMoment = nullptr;
    QLineEdit* polarModulus = nullptr;
    QLineEdit* rpm = nullptr;
    QLineEdit* power = nullptr;
    QLineEdit* torque = nullptr;
    QLineEdit* twist = nullptr;
    QLineEdit* shearStress = nullptr;
};

class ShaftSteps {
public:
    explicit ShaftSteps(const ShaftBoxes& boxes) : b_(boxes) {}

    double length() const;
    double diameter() const;
    double shearModulus() const;
    double polarMoment() const;
    double polarModulus() const;
    double rpm() const;
    double power() const;
    double torque() const;
    double twist() const;
    double shearStress() const;

    void showDiameter(double d);
    void showShearStress(double psi);
    void showPolarModulus(double z);
    void showPolarMoment(double j);

    // J and Z from the diameter, when it is positive.
    void section();
    // The angle of twist, when T L > 0 and G J > 0.
    void twistStep();
    // The shear stress, when Z T > 0.
    void shearStep();
    // Enter in power: T from P and N, else N from P and T.
    void powerEntered();
    // Enter in speed: T from P and N, else P from T and N.
    void speedEntered();
    // Enter in torque: P from T and N, else N from P and T.
    void torqueEntered();
    // The steps that follow Enter in the power, speed or torque box: the section, the entered
    // relation among power, speed and torque, the twist and the shear stress.
    enum class Entry { Power, Speed, Torque };
    void powerSpeedTorqueEntered(Entry entry);
    // A diameter from an allowable twist (when T L > 0 and G theta > 0), its J and Z, and the
    // shear stress.  False when the guard fails.
    bool diameterFromTwist(bool exactForm);
    // Z and d from an allowable shear stress (when tau T > 0), J for it.  False when skipped.
    bool diameterFromShear();

private:
    ShaftBoxes b_;
};

}  // namespace vantrel
